// Safari's node builders over nodes whose objects are of the Safari type:
// the controls builder makes Safari's combo and list boxes; the page dialogs
// builder gives every prompt and login its test object at priority 300,
// whatever its information says, and nothing to any other dialog.
#include "qxpagedialogs.h"
#include "qxtest/scripted_element.h"
#include "safari_fixture.h"
#include "webcontrols/select/safari_control_combo_box.h"
#include "webcontrols/select/safari_control_list_box.h"

namespace qx::host::testing {
namespace {

using qx::com::Bstr;
using qx::com::Variant;
using qx::com::WString;
using qxOpenAppHook::testing::ScriptedElement;
using Members = std::vector<std::pair<const OLECHAR *, Variant>>;

const GUID kChromeType = ParseGuid("{25D42377-9DA1-4AFA-BAA2-E56CA174E77F}").value();

class SafariBuildersTest : public SafariPluginTest {
 protected:
  void SetUp() override {
    SafariPluginTest::SetUp();
    Initialize();  // the service cache, through which the test objects find their node
  }
  void TearDown() override {
    host().ReleaseLibraryObjects();
    SafariPluginTest::TearDown();
  }
  ComPtr<IqxSysNodeBuilder> Builder(LONG index) {
    ComPtr<IqxSysNodeBuilder> builder;
    EXPECT_EQ(S_OK, As<IqxSysNodeBuilderFactory>()->GetNodeBuilder(index, builder.ReleaseAndGetAddressOf()));
    return builder;
  }
  // A node whose object of the type answers the members given.
  Node &AddNode(Members members, const GUID &type = kSafariType) {
    ComPtr<ScriptedElement> object = qx::com::MakeObject<ScriptedElement>();
    for (auto &[name, value] : members) object->Add(name, std::move(value));
    const GUID key = {++nodes_, 0x5AFA, 0x0C0C, {0, 0, 0, 0, 0, 0, 0, 1}};
    return host().AddNode({"node " + std::to_string(nodes_),
                           key,
                           {},
                           nullptr,
                           std::nullopt,
                           std::nullopt,
                           object->AsDispatch(),
                           type});
  }

 private:
  DWORD nodes_ = 0;
};

TEST_F(SafariBuildersTest, SelectsBecomeSafarisComboAndListBoxes) {
  ComPtr<IqxSysNodeBuilder> builder = Builder(0);
  auto select = [](LONG size) {
    return Members{{OLESTR("tagName"), Variant::Text(OLESTR("SELECT"))},
                   {OLESTR("size"), Variant::Int(size)},
                   {OLESTR("multiple"), Variant::Bool(false)}};
  };
  Node &combo = AddNode(select(0));
  Node &list = AddNode(select(4));
  Node &chromes = AddNode(select(0), kChromeType);
  for (Node *node : {&combo, &list, &chromes}) builder->BuildNode(static_cast<IqxNode *>(node));

  ASSERT_EQ(1u, combo.Attachments().size());
  EXPECT_EQ(WString(OLESTR("WebControlComboBox")), combo.Attachments()[0].objectType);
  EXPECT_EQ(100, combo.Attachments()[0].priority);
  EXPECT_NE(nullptr,
            dynamic_cast<qxOpenAppHook::CqxSafariControlComboBox *>(combo.Attachments()[0].object.Get()));
  ASSERT_EQ(1u, list.Attachments().size());
  EXPECT_EQ(WString(OLESTR("WebControlListBox")), list.Attachments()[0].objectType);
  EXPECT_NE(nullptr,
            dynamic_cast<qxOpenAppHook::CqxSafariControlListBox *>(list.Attachments()[0].object.Get()));
  EXPECT_TRUE(chromes.Attachments().empty()) << "only objects of the Safari type are read";
}

TEST_F(SafariBuildersTest, PromptsAndLoginsGetTheirTestObjectWhateverTheirInformation) {
  ComPtr<ScriptedElement> notText = qx::com::MakeObject<ScriptedElement>();
  const struct {
    const char *what;
    Members members;
    const OLECHAR *objectType;  // of the attachment; none when nothing is attached
    IID iid;
  } cases[] = {
      {"prompt of native text fields",
       {{OLESTR("ObjectType"), Variant::Text(OLESTR("Prompt"))},
        {OLESTR("GetInformation"), Variant::Text(OLESTR("Prompt, btViewBased, tftNativeTextFieldWin"))}},
       OLESTR("PageDialogControlPrompt"),
       __uuidof(IqxPromptDialogProperties)},
      {"prompt without information",
       {{OLESTR("ObjectType"), Variant::Text(OLESTR("Prompt"))}},
       OLESTR("PageDialogControlPrompt"),
       __uuidof(IqxPromptDialogProperties)},
      {"login with information that is no text",
       {{OLESTR("ObjectType"), Variant::Text(OLESTR("Login"))},
        {OLESTR("GetInformation"), Variant::Dispatch(notText->AsDispatch())}},
       OLESTR("PageDialogControlAuth"),
       __uuidof(IqxAuthDialogProperties)},
      {"prompt in lower case", {{OLESTR("ObjectType"), Variant::Text(OLESTR("prompt"))}}, nullptr, {}},
      {"confirm", {{OLESTR("ObjectType"), Variant::Text(OLESTR("Confirm"))}}, nullptr, {}},
      {"alert", {{OLESTR("ObjectType"), Variant::Text(OLESTR("Alert"))}}, nullptr, {}},
      {"no object type", {{OLESTR("Message"), Variant::Text(OLESTR("Prompt"))}}, nullptr, {}},
  };
  ComPtr<IqxSysNodeBuilder> builder = Builder(1);
  for (const auto &c : cases) {
    Node &node = AddNode(c.members);
    builder->BuildNode(static_cast<IqxNode *>(&node));
    if (!c.objectType) {
      EXPECT_TRUE(node.Attachments().empty()) << c.what;
      continue;
    }
    ASSERT_EQ(1u, node.Attachments().size()) << c.what;
    const Attachment &attached = node.Attachments()[0];
    EXPECT_EQ(c.iid, attached.iid) << c.what;
    EXPECT_EQ(WString(c.objectType), attached.objectType) << c.what;
    EXPECT_EQ(300, attached.priority) << c.what;
    ComPtr<IUnknown> properties;
    EXPECT_EQ(S_OK, attached.object.AsIID(c.iid, &properties)) << c.what;
  }
}

TEST_F(SafariBuildersTest, ThePromptReadsItsOwnDialogAndAFailingDialogGetsNothing) {
  Node &prompt = AddNode({{OLESTR("ObjectType"), Variant::Text(OLESTR("Prompt"))},
                          {OLESTR("Message"), Variant::Text(OLESTR("A note for the card:"))}});
  Node &chromes = AddNode({{OLESTR("ObjectType"), Variant::Text(OLESTR("Prompt"))}}, kChromeType);
  ComPtr<ScriptedElement> failing = qx::com::MakeObject<ScriptedElement>();
  failing->AddFailing(OLESTR("ObjectType"), E_ACCESSDENIED, OLESTR("the dialog went away"));
  Node &gone = host().AddNode({"gone",
                               {0xFA11, 0, 0, {0, 0, 0, 0, 0, 0, 0, 1}},
                               {},
                               nullptr,
                               std::nullopt,
                               std::nullopt,
                               failing->AsDispatch(),
                               kSafariType});
  ComPtr<IqxSysNodeBuilder> builder = Builder(1);
  for (Node *node : {&prompt, &chromes, &gone}) builder->BuildNode(static_cast<IqxNode *>(node));
  builder->BuildNode(nullptr);

  EXPECT_TRUE(chromes.Attachments().empty());
  EXPECT_TRUE(gone.Attachments().empty());
  ASSERT_EQ(1u, prompt.Attachments().size());
  Bstr message;
  EXPECT_EQ(S_OK,
            prompt.Attachments()[0].object.Query<IqxPromptDialogProperties>()->get_wMessage(message.Out()));
  EXPECT_EQ(OLESTR("A note for the card:"), message.Str());
}

}  // namespace
}  // namespace qx::host::testing
