// What the Safari plug-in tells the host about itself: its key in every
// interface, the Safari type, its two node builders and its three
// recognition error kinds.
#include "qxcom/bstr.h"
#include "qxcom/utf8.h"
#include "safari_fixture.h"

namespace qx::host::testing {
namespace {

using qx::com::Bstr;
using qx::com::WString;


TEST_F(SafariPluginTest, EveryKeyedInterfaceAnswersThePluginKey) {
  GUID keys[5] = {};
  As<IrzBasePlugin>()->GetKey(&keys[0]);
  As<IrzKeyItem>()->GetKey(&keys[1]);
  As<IqxSysNodeBuilderFactory>()->GetKey(&keys[2]);
  As<IqxOpenApplicationActivator>()->GetKey(&keys[3]);
  As<IqxOpenApplicationActivator2>()->GetKey(&keys[4]);
  for (const GUID &key : keys) EXPECT_EQ(kSafariKey, key);
  EXPECT_EQ(As<IUnknown>(), As<IqxRecognitionErrorDescriptor>().Query<IUnknown>());
  EXPECT_EQ(As<IUnknown>(), As<IqxOpenApplicationTypeDescription>().Query<IUnknown>());
}

TEST_F(SafariPluginTest, DescribesTheSafariType) {
  auto provider = As<IqxOpenApplicationTypeDescriptionProvider>();
  EXPECT_EQ(1, provider->GetTypeDescriptionCount());
  ComPtr<IqxOpenApplicationTypeDescription> description;
  EXPECT_EQ(VARIANT_TRUE, provider->GetTypeDescription(0, description.ReleaseAndGetAddressOf()));
  EXPECT_EQ(As<IqxOpenApplicationTypeDescription>(), description);
  GUID type{};
  EXPECT_EQ(S_OK, description->GetTypeId(&type));
  EXPECT_EQ(kSafariType, type);
  Bstr name;
  EXPECT_EQ(S_OK, description->GetNativeObjectPropertyName(name.Out()));
  EXPECT_EQ(WString(OLESTR("NativeSafariObject")), WString(name.Get()));
  LONG value = -1;
  EXPECT_EQ(S_OK, description->GetTypeFlags(&value));
  EXPECT_EQ(0, value);
  EXPECT_EQ(S_OK, description->SetTypeSetting(9));
  EXPECT_EQ(S_OK, description->GetTypeSetting(&value));
  EXPECT_EQ(9, value);
  // Linked into this program, the plug-in's module has no bitmap: the icon
  // is 0, with S_OK, on every try.
  for (int attempt = 0; attempt < 2; ++attempt) {
    HBITMAP icon = reinterpret_cast<HBITMAP>(1);
    EXPECT_EQ(S_OK, description->GetTypeIcon(&icon));
    EXPECT_EQ(nullptr, icon);
  }
}

TEST_F(SafariPluginTest, HandsOutANewControlsAndPageDialogsBuilderOfTheSafariType) {
  auto factory = As<IqxSysNodeBuilderFactory>();
  EXPECT_EQ(2, factory->GetNodeBuilderCount());
  const struct {
    LONG index;
    const char *key;
  } builders[] = {{0, "{01C7845F-B614-432F-923E-3CAD4F82DC9E}"},
                  {1, "{87E19C17-AA27-404B-B487-918514ECAF0F}"}};
  for (const auto &b : builders) {
    ComPtr<IqxSysNodeBuilder> first, second;
    ASSERT_EQ(S_OK, factory->GetNodeBuilder(b.index, first.ReleaseAndGetAddressOf()));
    ASSERT_EQ(S_OK, factory->GetNodeBuilder(b.index, second.ReleaseAndGetAddressOf()));
    EXPECT_NE(first, second) << b.index;
    GUID key{}, type{};
    first->GetKey(&key);
    EXPECT_EQ(b.key, GuidText(key));
    EXPECT_EQ(S_OK, first->GetBuilderType(&type));
    EXPECT_EQ(kSafariType, type) << b.index;
  }
  ComPtr<IqxSysNodeBuilder> dialogs;
  ASSERT_EQ(S_OK, factory->GetNodeBuilder(1, dialogs.ReleaseAndGetAddressOf()));
  GUID moduleKey{};
  dialogs.Query<IqxModule>()->GetKey(&moduleKey);
  EXPECT_EQ("{87E19C17-AA27-404B-B487-918514ECAF0F}", GuidText(moduleKey));
  EXPECT_TRUE(dialogs.Query<IqxModuleHidden>());

  IqxSysNodeBuilder *const untouched = reinterpret_cast<IqxSysNodeBuilder *>(&factory);
  IqxSysNodeBuilder *builder = untouched;
  EXPECT_EQ(E_INVALIDARG, factory->GetNodeBuilder(2, &builder));
  EXPECT_EQ(untouched, builder);
  EXPECT_EQ(0, factory->ReservedQuery());
}

TEST_F(SafariPluginTest, ListsItsThreeRecognitionErrorKindsWithTheirTexts) {
  auto descriptor = As<IqxRecognitionErrorDescriptor>();
  LONG count = 0;
  EXPECT_EQ(S_OK, descriptor->GetErrorKindCount(&count));
  ASSERT_EQ(3, count);
  const struct {
    const char *id;
    const char *caption;
    const char *description;
  } expected[] = {
      {"{050A1B71-4D41-48D7-A677-53BDB6637B26}",
       "Show the 'Unable to install Quorvix Safari Extension' message",
       "Specifies whether Quorvix will notify you when Quorvix Safari extension cannot be installed and you "
       "need "
       "to reinstall Quorvix and/or Safari."},
      {"{28A1B1BB-FF15-46AA-AB2C-598163C69E53}",
       "Show the 'Quorvix Safari Extension has been installed and you need to restart Safari' message",
       "Specifies whether Quorvix will ask you to restart Safari after Quorvix Safari Extension is "
       "installed."},
      {"{09718FAF-D6B9-445A-800A-A19376903B5F}",
       "Show the 'Quorvix Safari Extension has been enabled and you need to restart Safari' message",
       "Specifies whether Quorvix will ask you to restart Safari after Quorvix Safari Extension has been "
       "enabled."},
  };
  for (LONG index = 0; index < 3; ++index) {
    GUID id{};
    Bstr caption, description;
    EXPECT_EQ(S_OK, descriptor->GetErrorKindId(index, &id));
    EXPECT_EQ(S_OK, descriptor->GetErrorKindCaption(index, caption.Out()));
    EXPECT_EQ(S_OK, descriptor->GetErrorKindDescription(index, description.Out()));
    EXPECT_EQ(expected[index].id, GuidText(id));
    EXPECT_EQ(expected[index].caption, qx::com::ToUtf8(caption.Get()));
    EXPECT_EQ(expected[index].description, qx::com::ToUtf8(description.Get()));
  }
  GUID id{};
  EXPECT_EQ(E_INVALIDARG, descriptor->GetErrorKindId(3, &id));
}

}  // namespace
}  // namespace qx::host::testing
