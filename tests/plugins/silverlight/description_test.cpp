// What the Silverlight plug-in tells the host about itself: its key in every
// keyed interface, the Silverlight type, the methods that reach its objects,
// and its four recognition error kinds.
#include "host/descriptions/object_descriptions.h"
#include "qxcom/bstr.h"
#include "qxcom/utf8.h"
#include "silverlight_fixture.h"

namespace qx::host::testing {
namespace {

using qx::com::Bstr;
using qx::com::WString;
using ::testing::ElementsAre;

// The parameter names are copied into WString first so that their text is compared and not their
// addresses. Their order counts, and an entry that is hidden or is not a method does not match.
MATCHER_P2(Method, name, parameters, "") {
  std::vector<WString> expected;
  for (const OLECHAR *parameter : parameters) expected.push_back(parameter);
  return arg.name == name && arg.parameters == expected && arg.isMethod && !arg.isHidden;
}

const GUID kBrowserObjectType = ParseGuid("{85B7275D-2E99-4A15-8D21-821BCA3D04A1}").value();
const GUID kSilverlightType = ParseGuid("{27E14541-7192-42B9-BC94-987E5B858142}").value();
const std::vector<const OLECHAR *> kNoParameters;
const std::vector<const OLECHAR *> kObjectParameters = {OLESTR("Name"), OLESTR("Caption"), OLESTR("Index")};

TEST_F(SilverlightPluginTest, EveryKeyedInterfaceAnswersThePluginKey) {
  // The lambda is generic because the keyed interfaces are separate types that each have a GetKey
  // of their own. It asks through exactly the interface it is given, so every one of them is
  // tested.
  const auto keyOf = [](auto keyed) {
    GUID key{};
    keyed->GetKey(&key);
    return key;
  };
  EXPECT_EQ(kSilverlightKey, keyOf(As<IrzBasePlugin>()));
  EXPECT_EQ(kSilverlightKey, keyOf(As<IrzKeyItem>()));
  EXPECT_EQ(kSilverlightKey, keyOf(As<IqxOpenApplicationDependentActivator>()));
  EXPECT_EQ(kSilverlightKey, keyOf(As<IqxProjectNodeSettingsUpdateListener>()));
  EXPECT_EQ(kSilverlightKey, keyOf(As<IqxProjectNodeSettingsProvider>()));
  // For these two interfaces the test compares identity instead of a key. COM requires an object
  // to return the same IUnknown pointer from whichever interface it is asked, so equal pointers
  // prove that the plug-in itself implements them.
  EXPECT_EQ(As<IUnknown>(), As<IqxAppSideModuleVerifier>().Query<IUnknown>());
  EXPECT_EQ(As<IUnknown>(), As<IqxOpenApplicationObjectDescriptionProvider>().Query<IUnknown>());
  // It is no activator of its own.
  EXPECT_FALSE(As<IqxOpenApplicationActivator>());
}

TEST_F(SilverlightPluginTest, DescribesTheSilverlightType) {
  auto provider = As<IqxOpenApplicationTypeDescriptionProvider>();
  EXPECT_EQ(1, provider->GetTypeDescriptionCount());
  ComPtr<IqxOpenApplicationTypeDescription> description;
  // The count is 1, yet index 3 is answered too: the provider returns its single description for
  // it instead of refusing. The next check shows that this description is the plug-in object
  // itself.
  EXPECT_EQ(VARIANT_TRUE, provider->GetTypeDescription(3, description.ReleaseAndGetAddressOf()));
  ASSERT_EQ(As<IqxOpenApplicationTypeDescription>(), description);
  GUID type{};
  EXPECT_EQ(S_OK, description->GetTypeId(&type));
  EXPECT_EQ(kSilverlightType, type);
  Bstr name;
  EXPECT_EQ(S_OK, description->GetNativeObjectPropertyName(name.Out()));
  EXPECT_EQ(WString(OLESTR("NativeSlObject")), WString(name.Get()));
  LONG value = 0;
  EXPECT_EQ(S_OK, description->GetTypeFlags(&value));
  EXPECT_EQ(4096, value);
  EXPECT_EQ(S_OK, description->GetTypeSetting(&value));
  EXPECT_EQ(4096, value);
  // Flags and setting both start at 4096, but the setting can be changed: after 7 is stored, 7 is
  // read back.
  EXPECT_EQ(S_OK, description->SetTypeSetting(7));
  EXPECT_EQ(S_OK, description->GetTypeSetting(&value));
  EXPECT_EQ(7, value);
}

TEST_F(SilverlightPluginTest, ObjectDescriptionsByObjectType) {
  // The result is optional, and empty when the plug-in has no descriptions for the type. That is
  // why the cases with an answer assert it before they read through it.
  const auto read = [&](const GUID &type) {
    return ReadObjectDescriptions(host().Recorder(), As<IUnknown>().Get(), type);
  };
  // The browser type gets both methods, the Silverlight type only SlObject, so an object can be
  // looked up from within another but the application only from the browser.
  const auto browser = read(kBrowserObjectType);
  ASSERT_TRUE(browser);
  EXPECT_THAT(*browser, ElementsAre(Method(OLESTR("SlApplication"), kNoParameters),
                                    Method(OLESTR("SlObject"), kObjectParameters)));
  const auto own = read(kSilverlightType);
  ASSERT_TRUE(own);
  EXPECT_THAT(*own, ElementsAre(Method(OLESTR("SlObject"), kObjectParameters)));
  // Types the plug-in does not extend, here the one used for Chrome nodes and the null GUID, get
  // no answer at all and not an empty list.
  EXPECT_FALSE(read(ParseGuid("{25D42377-9DA1-4AFA-BAA2-E56CA174E77F}").value()));
  EXPECT_FALSE(read(GUID_NULL));
}

TEST_F(SilverlightPluginTest, ARequestWithoutAnObjectTypeIsAnsweredFalse) {
  qx::com::Variant out;
  EXPECT_EQ(VARIANT_FALSE,
            As<IqxOpenApplicationObjectDescriptionProvider>()->GetObjectDescriptions(nullptr, out.Out()));
  // Checked before the second request reuses the variant: a refused request leaves it empty.
  EXPECT_EQ(VT_EMPTY, out.vt);
  EXPECT_EQ(VARIANT_FALSE, As<IqxOpenApplicationObjectDescriptionProvider>()->GetObjectDescriptions(
                               As<IUnknown>().Get(), out.Out()));
}

TEST_F(SilverlightPluginTest, ListsFourRecognitionErrorKinds) {
  auto errors = As<IqxRecognitionErrorDescriptor>();
  LONG count = 0;
  EXPECT_EQ(S_OK, errors->GetErrorKindCount(&count));
  ASSERT_EQ(4, count);
  const struct {
    const char *id;
    const OLECHAR *caption, *description;
  } kinds[] = {
      {"{2C8D644B-FACC-4C6C-AF7F-0FACB542F94A}",
       OLESTR("Show the 'Silverlight Application Was Not Properly Prepared for Testing' message"),
       OLESTR("Specifies whether Quorvix will display a notification when you try to test a Silverlight "
              "application that was not properly prepared with the qxAgPatcher utility.")},
      {"{2556EDD7-481F-4133-8B91-EF91F299335B}",
       OLESTR(
           "Show the 'Silverlight Application Was Processed by Unsupported Version of qxAgPatcher' message"),
       OLESTR("Specifies whether Quorvix will display a notification when you try to test a Silverlight "
              "application that was processed by an unsupported version of the qxAgPatcher utility.")},
      {"{253739AA-84C4-4A6F-BAC3-45A8378F9252}",
       OLESTR("Show the 'Partially Supported Silverlight Version' message"),
       OLESTR("Specifies whether Quorvix will display a notification when you try to test a Silverlight "
              "application and the Silverlight version installed on the computer is partially supported by "
              "Quorvix.")},
      {"{245DFC6B-33AF-4603-9632-BB040CAF58DA}", OLESTR("Show the 'Unsupported Silverlight Version' message"),
       OLESTR("Specifies whether Quorvix will display a notification when you try to test a Silverlight "
              "application on a computer where an unsupported version of Silverlight is installed.")},
  };
  for (LONG index = 0; index < 4; ++index) {
    SCOPED_TRACE(index);
    GUID id{};
    Bstr caption, description;
    EXPECT_EQ(S_OK, errors->GetErrorKindId(index, &id));
    EXPECT_EQ(S_OK, errors->GetErrorKindCaption(index, caption.Out()));
    EXPECT_EQ(S_OK, errors->GetErrorKindDescription(index, description.Out()));
    EXPECT_EQ(ParseGuid(kinds[index].id).value(), id);
    EXPECT_EQ(WString(kinds[index].caption), WString(caption.Get()));
    EXPECT_EQ(WString(kinds[index].description), WString(description.Get()));
  }
  Bstr caption;
  EXPECT_EQ(E_INVALIDARG, errors->GetErrorKindCaption(4, caption.Out()));
}

}  // namespace
}  // namespace qx::host::testing
