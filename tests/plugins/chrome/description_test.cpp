// What the Chrome plug-in tells the host about itself: its key in every
// interface, the Chrome type, its node builders and its recognition error
// kinds.
#include "chrome_fixture.h"
#include "qxcom/utf8.h"
#include "qxcom/bstr.h"

namespace qx::host::testing {
namespace {

using qx::com::Bstr;
using qx::com::WString;

// Asks a newly created plug-in object to describe itself and compares the answers with fixed
// GUIDs, counts and texts. None of these tests calls Initialize, so the descriptions have to be
// available before the plug-in has a host. Each interface is queried from the same object, and the
// type GUID that the type description reports must also be the one its controls builder reports.
TEST_F(ChromePluginTest, EveryKeyedInterfaceAnswersThePluginKey) {
  GUID key{};
  As<IrzBasePlugin>()->GetKey(&key);
  EXPECT_EQ(kChromeKey, key);
  // Reset before each call, so that a GetKey that writes nothing cannot pass on the key left by
  // the one before.
  key = GUID_NULL;
  As<IrzKeyItem>()->GetKey(&key);
  EXPECT_EQ(kChromeKey, key);
  key = GUID_NULL;
  As<IqxSysNodeBuilderFactory>()->GetKey(&key);
  EXPECT_EQ(kChromeKey, key);
  key = GUID_NULL;
  As<IqxOpenApplicationActivator>()->GetKey(&key);
  EXPECT_EQ(kChromeKey, key);
  key = GUID_NULL;
  As<IqxOpenApplicationActivator2>()->GetKey(&key);
  EXPECT_EQ(kChromeKey, key);
  // One object behind all six.
  EXPECT_EQ(As<IUnknown>(), As<IqxRecognitionErrorDescriptor>().Query<IUnknown>());
  // COM guarantees one IUnknown pointer per object, while pointers to its other interfaces may
  // differ. Identity is therefore compared through IUnknown.
  EXPECT_EQ(As<IUnknown>(), As<IqxOpenApplicationTypeDescriptionProvider>().Query<IUnknown>());
}

TEST_F(ChromePluginTest, DescribesTheChromeType) {
  auto provider = As<IqxOpenApplicationTypeDescriptionProvider>();
  EXPECT_EQ(1, provider->GetTypeDescriptionCount());
  ComPtr<IqxOpenApplicationTypeDescription> description;
  // The index is not checked: 7 is answered although the count is 1. The result is a VARIANT_BOOL,
  // not an HRESULT.
  EXPECT_EQ(VARIANT_TRUE, provider->GetTypeDescription(7, description.ReleaseAndGetAddressOf()));
  // The description is the plug-in object itself seen through another interface, not a separate
  // object.
  EXPECT_EQ(As<IqxOpenApplicationTypeDescription>(), description);

  GUID type{};
  EXPECT_EQ(S_OK, description->GetTypeId(&type));
  EXPECT_EQ("{25D42377-9DA1-4AFA-BAA2-E56CA174E77F}", GuidText(type));
  Bstr name;
  EXPECT_EQ(S_OK, description->GetNativeObjectPropertyName(name.Out()));
  EXPECT_EQ(WString(OLESTR("NativeChromeObject")), WString(name.Get()));
  // Starts at -1 so that the 0 expected below must have been written by the call.
  LONG value = -1;
  EXPECT_EQ(S_OK, description->GetTypeFlags(&value));
  EXPECT_EQ(0, value);
  EXPECT_EQ(S_OK, description->GetTypeSetting(&value));
  EXPECT_EQ(0, value);
  // The setting starts at 0 and is kept in the object, so a later read gives back 42.
  EXPECT_EQ(S_OK, description->SetTypeSetting(42));
  EXPECT_EQ(S_OK, description->GetTypeSetting(&value));
  EXPECT_EQ(42, value);
}

TEST_F(ChromePluginTest, EachCallForTheControlsBuilderMakesANewOne) {
  auto factory = As<IqxSysNodeBuilderFactory>();
  EXPECT_EQ(2, factory->GetNodeBuilderCount());
  // Both builders are held at once. If the first were released before the second was made, the
  // second could get the same address and the comparison would prove nothing.
  ComPtr<IqxSysNodeBuilder> first, second;
  ASSERT_EQ(S_OK, factory->GetNodeBuilder(0, first.ReleaseAndGetAddressOf()));
  ASSERT_EQ(S_OK, factory->GetNodeBuilder(0, second.ReleaseAndGetAddressOf()));
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  for (IqxSysNodeBuilder *builder : {first.Get(), second.Get()}) {
    GUID key{}, type{};
    builder->GetKey(&key);
    EXPECT_EQ("{3A5CD025-5A41-4847-AC71-26045FE557F1}", GuidText(key));
    EXPECT_EQ(S_OK, builder->GetBuilderType(&type));
    EXPECT_EQ("{25D42377-9DA1-4AFA-BAA2-E56CA174E77F}", GuidText(type));
  }
}

TEST_F(ChromePluginTest, IndexesBeyondTheTwoBuildersWriteNothing) {
  auto factory = As<IqxSysNodeBuilderFactory>();
  // A non-null marker that is only compared, never called or released, which is why the loop uses
  // a raw pointer and not a ComPtr.
  IqxSysNodeBuilder *const untouched = reinterpret_cast<IqxSysNodeBuilder *>(&factory);
  // Valid indexes are 0 and 1, so these are the first one past the end and a negative one. Both
  // must fail and leave the caller's pointer alone.
  for (LONG index : {2, -1}) {
    IqxSysNodeBuilder *builder = untouched;
    EXPECT_EQ(E_INVALIDARG, factory->GetNodeBuilder(index, &builder)) << index;
    EXPECT_EQ(untouched, builder) << index;
  }
  EXPECT_EQ(0, factory->ReservedQuery());
  EXPECT_EQ(S_OK, factory->ReservedNotify(1, 2));
}

TEST_F(ChromePluginTest, ListsItsTwoRecognitionErrorKindsWithTheirTexts) {
  auto descriptor = As<IqxRecognitionErrorDescriptor>();
  LONG count = 0;
  EXPECT_EQ(S_OK, descriptor->GetErrorKindCount(&count));
  // Stops the test on any other count, since the loop below reads two entries.
  ASSERT_EQ(2, count);
  // The texts are compared exactly, including the two spaces in "try to  access". Adjacent
  // literals join into one string, so the line breaks add nothing.
  const struct {
    const char *id;
    const char *caption;
    const char *description;
  } expected[] = {
      {"{2E3D2518-A623-4853-9780-00C83879C48A}",
       "Show the 'Quorvix Chrome Extension Is Not Installed or Is Disabled' message",
       "Specifies whether Quorvix will display a notification when you try to access a web page in Chrome "
       "when the "
       "Quorvix Extension is not enabled."},
      {"{23FFEED6-422D-4434-958E-79DD726D9D50}", "Show notifications on Chrome command-line switches",
       "Specifies whether Quorvix will display a notification when you try to  access a web page in Chrome "
       "that was "
       "launched with or without significant command-line switches."},
  };
  for (LONG index = 0; index < 2; ++index) {
    GUID id{};
    Bstr caption, description;
    EXPECT_EQ(S_OK, descriptor->GetErrorKindId(index, &id));
    EXPECT_EQ(S_OK, descriptor->GetErrorKindCaption(index, caption.Out()));
    EXPECT_EQ(S_OK, descriptor->GetErrorKindDescription(index, description.Out()));
    EXPECT_EQ(expected[index].id, GuidText(id));
    EXPECT_EQ(expected[index].caption, qx::com::ToUtf8(caption.Get()));
    EXPECT_EQ(expected[index].description, qx::com::ToUtf8(description.Get()));
  }
  // The index is valid here, so the null pointer alone causes the error.
  EXPECT_EQ(E_POINTER, descriptor->GetErrorKindCaption(0, nullptr));
  EXPECT_EQ(E_POINTER, descriptor->GetErrorKindDescription(0, nullptr));
  BSTR text = nullptr;
  GUID id{};
  // Index 2 is the first past the end. A failed call must leave the text null, so there is no
  // string to free.
  EXPECT_EQ(E_INVALIDARG, descriptor->GetErrorKindCaption(2, &text));
  EXPECT_EQ(E_INVALIDARG, descriptor->GetErrorKindId(-1, &id));
  EXPECT_EQ(nullptr, text);
}

}  // namespace
}  // namespace qx::host::testing
