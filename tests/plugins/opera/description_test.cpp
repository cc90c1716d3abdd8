// What the Opera plug-in tells the host about itself: its key in every
// interface, the Opera type, its three node builders and its four
// recognition error kinds.
#include "opera_fixture.h"
#include "qxcom/bstr.h"
#include "qxcom/utf8.h"

namespace qx::host::testing {
namespace {

using qx::com::Bstr;
using qx::com::WString;

TEST_F(OperaPluginTest, EveryKeyedInterfaceAnswersThePluginKeyOfOneObject) {
  GUID keys[5] = {};
  As<IrzBasePlugin>()->GetKey(&keys[0]);
  As<IrzKeyItem>()->GetKey(&keys[1]);
  As<IqxSysNodeBuilderFactory>()->GetKey(&keys[2]);
  As<IqxOpenApplicationActivator>()->GetKey(&keys[3]);
  As<IqxOpenApplicationActivator2>()->GetKey(&keys[4]);
  for (const GUID &key : keys) EXPECT_EQ(kOperaKey, key);
  for (const ComPtr<IUnknown> &facet : {As<IqxRecognitionErrorDescriptor>().Query<IUnknown>(),
                                        As<IqxOpenApplicationTypeDescriptionProvider>().Query<IUnknown>(),
                                        As<IqxOpenApplicationTypeDescription>().Query<IUnknown>(),
                                        As<IqxOpenApplicationTypeDescription2>().Query<IUnknown>()}) {
    EXPECT_EQ(As<IUnknown>(), facet);
  }
}

TEST_F(OperaPluginTest, DescribesTheOperaType) {
  auto provider = As<IqxOpenApplicationTypeDescriptionProvider>();
  EXPECT_EQ(1, provider->GetTypeDescriptionCount());
  ComPtr<IqxOpenApplicationTypeDescription> description;
  EXPECT_EQ(VARIANT_TRUE, provider->GetTypeDescription(0, description.ReleaseAndGetAddressOf()));
  EXPECT_EQ(As<IqxOpenApplicationTypeDescription>(), description);
  GUID type{};
  EXPECT_EQ(S_OK, description->GetTypeId(&type));
  EXPECT_EQ(kOperaType, type);
  Bstr name;
  EXPECT_EQ(S_OK, description->GetNativeObjectPropertyName(name.Out()));
  EXPECT_EQ(WString(OLESTR("NativeOperaObject")), name.Str());
  LONG value = -1;
  EXPECT_EQ(S_OK, description->GetTypeFlags(&value));
  EXPECT_EQ(0, value);
  EXPECT_EQ(S_OK, description->GetTypeSetting(&value));
  EXPECT_EQ(0, value);
  EXPECT_EQ(S_OK, description->SetTypeSetting(-3));
  EXPECT_EQ(S_OK, description->GetTypeSetting(&value));
  EXPECT_EQ(-3, value);
}

TEST_F(OperaPluginTest, AnIconNameOtherThanPrestoOperaIconWritesNothing) {
  auto named = As<IqxOpenApplicationTypeDescription2>();
  HBITMAP const untouched = reinterpret_cast<HBITMAP>(0x1234);
  for (const OLECHAR *name : {OLESTR("prestooperaicon"), OLESTR("PrestoOperaIcon "), OLESTR("")}) {
    HBITMAP icon = untouched;
    EXPECT_EQ(S_OK, named->GetTypeIconByName(Bstr(name).Get(), &icon));
    EXPECT_EQ(untouched, icon);
  }
  HBITMAP icon = untouched;
  EXPECT_EQ(S_OK, named->GetTypeIconByName(nullptr, &icon));
  EXPECT_EQ(untouched, icon);
}

TEST_F(OperaPluginTest, HandsOutItsThreeBuildersNewEachTime) {
  auto factory = As<IqxSysNodeBuilderFactory>();
  EXPECT_EQ(3, factory->GetNodeBuilderCount());
  const char *const keys[] = {"{FBA8BAB9-0EA4-4365-BA99-FDAC5B9BF90E}",
                              "{65C6F269-4518-4845-84EA-389453640F70}",
                              "{9BA5F3D8-6AFF-4DBB-93DC-0482555A230A}"};
  for (LONG index = 0; index < 3; ++index) {
    ComPtr<IqxSysNodeBuilder> first, second;
    ASSERT_EQ(S_OK, factory->GetNodeBuilder(index, first.ReleaseAndGetAddressOf()));
    ASSERT_EQ(S_OK, factory->GetNodeBuilder(index, second.ReleaseAndGetAddressOf()));
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    GUID key{}, type{};
    first->GetKey(&key);
    EXPECT_EQ(keys[index], GuidText(key));
    EXPECT_EQ(S_OK, first->GetBuilderType(&type));
    EXPECT_EQ(kOperaType, type);
  }
  IqxSysNodeBuilder *const untouched = reinterpret_cast<IqxSysNodeBuilder *>(&factory);
  for (LONG index : {3, -1}) {
    IqxSysNodeBuilder *builder = untouched;
    EXPECT_EQ(E_INVALIDARG, factory->GetNodeBuilder(index, &builder)) << index;
    EXPECT_EQ(untouched, builder) << index;
  }
  EXPECT_EQ(0, factory->ReservedQuery());
  EXPECT_EQ(S_OK, factory->ReservedNotify(1, 2));
}

TEST_F(OperaPluginTest, ListsItsFourRecognitionErrorKindsWithTheirTexts) {
  auto descriptor = As<IqxRecognitionErrorDescriptor>();
  LONG count = 0;
  EXPECT_EQ(S_OK, descriptor->GetErrorKindCount(&count));
  ASSERT_EQ(4, count);
  const struct {
    const char *id;
    const char *caption;
    const char *description;
  } expected[] = {
      {"{217D1BD5-197F-4924-8B48-E0BF7EEDC179}",
       "Show the 'Quorvix does not support Opera versions earlier than 12' message",
       "Specifies whether Quorvix will display a notification when you try to access a web page in an Opera "
       "version earlier than 12."},
      {"{3408DAE4-F848-45A3-97DC-5C1D55E87537}",
       "Show the 'Quorvix Opera Extension has been installed and you need to restart Opera' message.",
       "Specifies whether Quorvix will ask you to restart Opera after Quorvix Opera Extension is installed."},
      {"{19A58B25-6246-490B-918D-1008EEBFE380}", "Show the 'Quorvix Opera Extension is disabled' message",
       "Specifies whether Quorvix will display a notification when you try to access a web page in Opera "
       "while "
       "the Quorvix Opera Extension is not enabled."},
      {"{C5EBB1D2-C229-4B36-9188-E26602C15B0B}",
       "Show the 'Microsoft Active Accessibility has been enabled and you need to restart Opera' message",
       "Specifies whether Quorvix will ask you to restart Opera after Active Accessibility is enabled."},
  };
  for (LONG index = 0; index < 4; ++index) {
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
  BSTR text = nullptr;
  EXPECT_EQ(E_INVALIDARG, descriptor->GetErrorKindId(4, &id));
  EXPECT_EQ(E_INVALIDARG, descriptor->GetErrorKindId(-1, &id));
  EXPECT_EQ(E_INVALIDARG, descriptor->GetErrorKindCaption(4, &text));
  EXPECT_EQ(E_INVALIDARG, descriptor->GetErrorKindDescription(4, &text));
  EXPECT_EQ(nullptr, text);
}

}  // namespace
}  // namespace qx::host::testing
