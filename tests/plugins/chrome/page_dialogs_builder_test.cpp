// Chrome's page dialogs node builder, node builder 1 of the plug-in: prompt
// and login dialogs whose text fields are views get their test object at
// priority 3000 under a name whose third letter is Cyrillic; every other
// dialog, and one the browser side cannot describe, gets nothing. Built into
// the module, the builder finds the names it tests for in place from the
// library's load on.
#include "chrome_fixture.h"
#include "host/loader/plugin_library.h"
#include "qxpagedialogs.h"
#include "qxtest/scripted_element.h"
#include "qxtest/windows_path.h"
#include "webcontrols/pagedialogs/page_dialog_descriptions.h"

namespace qx::host::testing {
namespace {

using qx::com::Bstr;
using qx::com::Variant;
using qx::com::WString;
using qxOpenAppHook::testing::ScriptedElement;
namespace dialogs = qxCrPageDialogDescriptionUtils;

// The native type the test nodes carry, which is also the type the builder must report from
// GetBuilderType.
const GUID kChromeType = ParseGuid("{25D42377-9DA1-4AFA-BAA2-E56CA174E77F}").value();
const GUID kBuilderKey = ParseGuid("{272D8420-EEB4-454E-8579-FD447273E2F3}").value();
// The escape keeps the odd letter visible: index 0 is p, 1 is d and 2 is U+0421, which looks like
// a Latin C. With a Latin C typed in its place the string would look the same and compare unequal.
const WString kPromptType = OLESTR("pd\u0421qxCrPromptDialogExtender");
const WString kLoginType = OLESTR("pd\u0421qxCrAuthDialogExtender");

WString Described(const dialogs::CPageDialogDescription &description) {
  return dialogs::DescriptionText(description);
}
// What the browser side says of a prompt of views; the names come from the
// maps, which are built while a test runs.
WString PromptOfViews() {
  return Described(dialogs::CPromptDialogDescription(dialogs::btViewBased, dialogs::tftNativeTextfieldViews));
}

// A dialog node whose object of the Chrome type answers the members given.
Node &AddDialog(Host &host, DWORD n, std::vector<std::pair<const OLECHAR *, Variant>> members) {
  // The members come by value, so they can be moved into the object while the caller's table stays
  // intact. Message is added to every dialog for the test that reads it back through the test
  // object.
  ComPtr<ScriptedElement> object = qx::com::MakeObject<ScriptedElement>();
  for (auto &[name, value] : members) object->Add(name, std::move(value));
  object->Add(OLESTR("Message"), Variant::Text(OLESTR("Who are you?")));
  // Only the first field varies, so n alone keeps the keys apart: a test that adds two dialogs to
  // one host must pass two different numbers.
  const GUID key = {n, 0xD1A1, 0x0C0C, {0, 0, 0, 0, 0, 0, 0, 1}};
  return host.AddNode({"dialog " + std::to_string(n),
                       key,
                       {},
                       nullptr,
                       std::nullopt,
                       std::nullopt,
                       object->AsDispatch(),
                       kChromeType});
}

// Asks the plug-in for its builder factory and takes the builder at index 1. A failure is recorded
// without stopping the test, so the pointer returned may then be empty.
ComPtr<IqxSysNodeBuilder> PageDialogsBuilder(IUnknown *plugin) {
  ComPtr<IqxSysNodeBuilder> builder;
  EXPECT_EQ(S_OK, ComPtr<IUnknown>(plugin).Query<IqxSysNodeBuilderFactory>()->GetNodeBuilder(
                      1, builder.ReleaseAndGetAddressOf()));
  return builder;
}

// Builds the description maps by hand, because here the builder is linked into the test program. A
// fatal failure in SetUp makes GoogleTest skip the test body but still run TearDown.
class PageDialogsBuilderTest : public ChromePluginTest {
 protected:
  void SetUp() override {
    ChromePluginTest::SetUp();
    ASSERT_TRUE(dialogs::BuildMaps());
    Initialize();  // the service cache, through which the test objects find their node
  }
  void TearDown() override {
    // Undoes SetUp in reverse: the objects the host still holds go first, while the maps and the
    // plug-in are there, then the maps, then the base fixture.
    host().ReleaseLibraryObjects();
    dialogs::ReleaseMaps();
    ChromePluginTest::TearDown();
  }
};

TEST_F(PageDialogsBuilderTest, IsANewHiddenModuleOfTheChromeTypeEachTime) {
  ComPtr<IqxSysNodeBuilder> builder = PageDialogsBuilder(plugin_.Get());
  ASSERT_TRUE(builder);
  // The first builder is still held during the comparison, so the second cannot be given the same
  // address by reuse of freed memory.
  EXPECT_NE(builder.Get(), PageDialogsBuilder(plugin_.Get()).Get());
  GUID key{}, moduleKey{}, type{};
  builder->GetKey(&key);
  EXPECT_EQ(kBuilderKey, key);
  builder.Query<IqxModule>()->GetKey(&moduleKey);
  EXPECT_EQ(kBuilderKey, moduleKey);
  EXPECT_TRUE(builder.Query<IqxModuleHidden>());
  EXPECT_TRUE(builder.Query<IrzKeyItem>());
  EXPECT_EQ(S_OK, builder->GetBuilderType(&type));
  EXPECT_EQ(kChromeType, type);
  // The reserved calls are given arbitrary numbers and must still return their fixed answers, S_OK
  // and 0.
  EXPECT_EQ(S_OK, builder->ReservedBuild(1, 2, 3));
  EXPECT_EQ(0, builder->ReservedCheck(4));
}

TEST_F(PageDialogsBuilderTest, OnlyPromptsAndLoginsOfViewsGetATestObject) {
  const WString nativeFields =
      Described(dialogs::CPromptDialogDescription(dialogs::btViewBased, dialogs::tftNativeTextFieldWin));
  const WString loginOfViews = Described(
      dialogs::CAuthDialogDescription(dialogs::btViewBasedNewType, dialogs::tftNativeTextfieldViews));
  const WString kPromptOfViews = PromptOfViews();
  ComPtr<ScriptedElement> notText = qx::com::MakeObject<ScriptedElement>();  // no value to convert
  const struct {
    const char *what;
    std::vector<std::pair<const OLECHAR *, Variant>> members;
    const WString *objectType;  // of the attachment; none when nothing is attached
    IID iid;
  } cases[] = {
      {"prompt of views",
       {{OLESTR("ObjectType"), Variant::Text(OLESTR("Prompt"))},
        {OLESTR("GetInformation"), Variant::Text(kPromptOfViews.c_str())}},
       &kPromptType,
       __uuidof(IqxPromptDialogProperties)},
      {"login of views",
       {{OLESTR("ObjectType"), Variant::Text(OLESTR("Login"))},
        {OLESTR("GetInformation"), Variant::Text(loginOfViews.c_str())}},
       &kLoginType,
       __uuidof(IqxAuthDialogProperties)},
      {"prompt of native text fields",
       {{OLESTR("ObjectType"), Variant::Text(OLESTR("Prompt"))},
        {OLESTR("GetInformation"), Variant::Text(nativeFields.c_str())}},
       nullptr,
       {}},
      {"prompt in lower case",
       {{OLESTR("ObjectType"), Variant::Text(OLESTR("prompt"))},
        {OLESTR("GetInformation"), Variant::Text(kPromptOfViews.c_str())}},
       nullptr,
       {}},
      {"login in lower case",
       {{OLESTR("ObjectType"), Variant::Text(OLESTR("login"))},
        {OLESTR("GetInformation"), Variant::Text(loginOfViews.c_str())}},
       nullptr,
       {}},
      {"views in lower case",
       {{OLESTR("ObjectType"), Variant::Text(OLESTR("Prompt"))},
        {OLESTR("GetInformation"), Variant::Text(OLESTR("Prompt, btViewBased, tftNativeTextFieldViews"))}},
       nullptr,
       {}},
      {"alert",
       {{OLESTR("ObjectType"), Variant::Text(OLESTR("Alert"))},
        {OLESTR("GetInformation"), Variant::Text(OLESTR("Alert, btViewBased, tftNativeTextfieldViews"))}},
       nullptr,
       {}},
      {"confirm",
       {{OLESTR("ObjectType"), Variant::Text(OLESTR("Confirm"))},
        {OLESTR("GetInformation"), Variant::Text(OLESTR("Confirm, btViewBased, tftNativeTextfieldViews"))}},
       nullptr,
       {}},
      {"no information", {{OLESTR("ObjectType"), Variant::Text(OLESTR("Prompt"))}}, nullptr, {}},
      {"no object type", {{OLESTR("GetInformation"), Variant::Text(kPromptOfViews.c_str())}}, nullptr, {}},
      {"information that is no text",
       {{OLESTR("ObjectType"), Variant::Text(OLESTR("Prompt"))},
        {OLESTR("GetInformation"), Variant::Dispatch(notText->AsDispatch())}},
       nullptr,
       {}},
  };
  ComPtr<IqxSysNodeBuilder> builder = PageDialogsBuilder(plugin_.Get());
  DWORD n = 0;
  for (const auto &c : cases) {
    Node &node = AddDialog(host(), ++n, c.members);
    builder->BuildNode(static_cast<IqxNode *>(&node));
    if (!c.objectType) {
      EXPECT_TRUE(node.Attachments().empty()) << c.what;
      continue;
    }
    ASSERT_EQ(1u, node.Attachments().size()) << c.what;
    const Attachment &attached = node.Attachments()[0];
    EXPECT_EQ(c.iid, attached.iid) << c.what;
    EXPECT_EQ(*c.objectType, attached.objectType) << c.what;
    EXPECT_EQ(static_cast<OLECHAR>(0x0421), attached.objectType.at(2)) << c.what;
    EXPECT_EQ(3000, attached.priority) << c.what;
    EXPECT_TRUE(attached.object.Query<IqxCtrlBase>()) << c.what;
    ComPtr<IUnknown> properties;
    EXPECT_EQ(S_OK, attached.object.AsIID(c.iid, &properties)) << c.what;
  }
}

TEST_F(PageDialogsBuilderTest, TheTestObjectReadsItsOwnDialog) {
  const WString kPromptOfViews = PromptOfViews();
  Node &first = AddDialog(host(), 1,
                          {{OLESTR("ObjectType"), Variant::Text(OLESTR("Prompt"))},
                           {OLESTR("GetInformation"), Variant::Text(kPromptOfViews.c_str())}});
  Node &second = AddDialog(host(), 2,
                           {{OLESTR("ObjectType"), Variant::Text(OLESTR("Prompt"))},
                            {OLESTR("GetInformation"), Variant::Text(kPromptOfViews.c_str())}});
  // Two dialogs with equal answers but different keys are in the host, and only the second is
  // built. An attachment on the first would mean that the builder had mixed up the nodes.
  PageDialogsBuilder(plugin_.Get())->BuildNode(static_cast<IqxNode *>(&second));
  ASSERT_TRUE(first.Attachments().empty());
  ASSERT_EQ(1u, second.Attachments().size());
  auto prompt = second.Attachments()[0].object.Query<IqxPromptDialogProperties>();
  ASSERT_TRUE(prompt);
  Bstr message;
  // The text comes from the Message member that AddDialog gave the scripted object, so the call
  // has to travel from the test object back to the dialog behind its node.
  EXPECT_EQ(S_OK, prompt->get_wMessage(message.Out()));
  EXPECT_EQ(OLESTR("Who are you?"), message.Str());
}

// A failing call of the browser side ends the build silently.
TEST_F(PageDialogsBuilderTest, AFailingDialogObjectGetsNothing) {
  // The object type is a valid Prompt, so the type alone cannot explain a missing attachment; the
  // information call is what fails. The node is set up by hand because AddDialog takes only
  // members that can be read.
  ComPtr<ScriptedElement> object = qx::com::MakeObject<ScriptedElement>();
  object->Add(OLESTR("ObjectType"), Variant::Text(OLESTR("Prompt")));
  object->AddFailing(OLESTR("GetInformation"), E_ACCESSDENIED, OLESTR("the dialog went away"));
  Node &node = host().AddNode({"dialog",
                               {0xFA11, 0, 0, {0, 0, 0, 0, 0, 0, 0, 1}},
                               {},
                               nullptr,
                               std::nullopt,
                               std::nullopt,
                               object->AsDispatch(),
                               kChromeType});
  PageDialogsBuilder(plugin_.Get())->BuildNode(static_cast<IqxNode *>(&node));
  EXPECT_TRUE(node.Attachments().empty());
  // A null node must simply be tolerated: the check is that the call returns.
  PageDialogsBuilder(plugin_.Get())->BuildNode(nullptr);
}

// The library as the host loads it: its load built the names the builder
// tests the information for.
TEST(LoadedPageDialogsBuilder, ServesAPromptFromTheLibrarysLoadOn) {
  // The host is declared outside the block, so it outlives the library loaded into it. Both
  // services are installed before the load, as the plug-in is initialised there.
  std::optional<Host> host{std::in_place};
  InstallProcesses(*host);
  InstallRecorder(*host);
  {
    PluginLibrary library(*host);
    ASSERT_EQ(S_OK, library.Load(qxtest::WindowsPathOf(QX_PRODUCT_DIR)));
    const PluginEntry &chrome = library.Plugins().at(1);
    ASSERT_TRUE(chrome.plugin);
    // The information is written out as a literal because this test has no fixture to build the
    // program's own maps, from which PromptOfViews takes its names.
    Node &node = AddDialog(
        *host, 1,
        {{OLESTR("ObjectType"), Variant::Text(OLESTR("Prompt"))},
         {OLESTR("GetInformation"), Variant::Text(OLESTR("Prompt, btViewBased, tftNativeTextfieldViews"))}});
    PageDialogsBuilder(chrome.plugin.Get())->BuildNode(static_cast<IqxNode *>(&node));
    ASSERT_EQ(1u, node.Attachments().size());
    EXPECT_EQ(kPromptType, node.Attachments()[0].objectType);
    EXPECT_EQ(3000, node.Attachments()[0].priority);
    // The attached test object is implemented in the library, so the host has to let go of it
    // before Unload; code and vtables must not disappear under a live object.
    host->ReleaseLibraryObjects();
    EXPECT_TRUE(library.Unload().freed);
  }
}

}  // namespace
}  // namespace qx::host::testing
