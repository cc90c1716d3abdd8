// Chromium Opera's page dialogs builder, node builder 2 of the plug-in:
// every prompt and login dialog gets its test object at priority 3000,
// whatever its information names, under a name written in Latin letters;
// the test objects read the dialog and fill its text boxes through the
// objects of the Opera type.
#include "opera_fixture.h"
#include "qxcom/bstr.h"
#include "qxidentifiers.h"
#include "qxpagedialogs.h"
#include "qxtest/scripted_element.h"

namespace qx::host::testing {
namespace {

using qx::com::Bstr;
using qx::com::Variant;
using qx::com::WString;
using qxOpenAppHook::testing::ScriptedElement;

using Members = std::vector<std::pair<const OLECHAR *, Variant>>;

class OperaPageDialogsTest : public OperaPluginTest {
 protected:
  void SetUp() override {
    OperaPluginTest::SetUp();
    Initialize();  // its root stands by for the test objects' service cache
    ASSERT_EQ(S_OK, As<IqxSysNodeBuilderFactory>()->GetNodeBuilder(2, builder_.ReleaseAndGetAddressOf()));
  }
  void TearDown() override {
    host().ReleaseLibraryObjects();
    builder_.Reset();
    objects_.clear();
    OperaPluginTest::TearDown();
  }

  ScriptedElement *Make(const Members &members) {
    objects_.push_back(qx::com::MakeObject<ScriptedElement>());
    for (const auto &[name, value] : members) objects_.back()->Add(name, value);
    return objects_.back().Get();
  }
  // A dialog node whose object of the type answers the members.
  Node &AddDialog(const Members &members, const GUID &type = kOperaType) {
    const GUID key = {++nodes_, 0xD1A1, 0x0C0C, {0, 0, 0, 0, 0, 0, 0, 2}};
    Node &node = host().AddNode({"dialog " + std::to_string(nodes_),
                                 key,
                                 {},
                                 nullptr,
                                 std::nullopt,
                                 std::nullopt,
                                 Make(members)->AsDispatch(),
                                 type});
    builder_->BuildNode(static_cast<IqxNode *>(&node));
    return node;
  }
  // A text box below the dialog: its identification under the Opera type,
  // the object whose "Text" fills it under the host's type.
  ScriptedElement *AddTextBox(Node &dialog, const OLECHAR *identifier) {
    const GUID key = {++nodes_, 0x7B0C, 0x0C0C, {0, 0, 0, 0, 0, 0, 0, 2}};
    Node &box = host().AddNode({"box", key, {}, &dialog});
    ScriptedElement *identification = Make({{OLESTR("ObjectType"), Variant::Text(OLESTR("TextBox"))},
                                            {OLESTR("ObjectIdentifier"), Variant::Text(identifier)}});
    box.AddExtension(kOperaType, ComPtr<IUnknown>(identification->AsDispatch()));
    ScriptedElement *text = Make({{OLESTR("Text"), Variant::Text(OLESTR(""))}});
    box.AddExtension(qx::contract::kDialogTextBoxType, ComPtr<IUnknown>(text->AsDispatch()));
    return text;
  }

  ComPtr<IqxSysNodeBuilder> builder_;
  std::vector<ComPtr<ScriptedElement>> objects_;
  DWORD nodes_ = 0;
};

TEST_F(OperaPageDialogsTest, EveryPromptAndLoginGetsItsTestObjectWhateverItsTextFields) {
  const struct {
    const char *what;
    Members members;
    const OLECHAR *objectType;  // none when nothing is attached
    IID iid;
  } cases[] = {
      {"a prompt of native text fields",
       {{OLESTR("ObjectType"), Variant::Text(OLESTR("Prompt"))},
        {OLESTR("GetInformation"), Variant::Text(OLESTR("Prompt, btBlocking, tftNativeTextFieldWin"))}},
       OLESTR("pdCqxCrOperaPromptDialogExtender"),
       __uuidof(IqxPromptDialogProperties)},
      {"a login of no known text fields",
       {{OLESTR("ObjectType"), Variant::Text(OLESTR("Login"))},
        {OLESTR("GetInformation"), Variant::Text(OLESTR(""))}},
       OLESTR("pdCqxCrOperaAuthDialogExtender"),
       __uuidof(IqxAuthDialogProperties)},
      {"no information", {{OLESTR("ObjectType"), Variant::Text(OLESTR("Prompt"))}}, nullptr, {}},
      {"information that is no text",
       {{OLESTR("ObjectType"), Variant::Text(OLESTR("Prompt"))},
        {OLESTR("GetInformation"), Variant::Dispatch(Make({})->AsDispatch())}},
       nullptr,
       {}},
      {"a prompt in lower case",
       {{OLESTR("ObjectType"), Variant::Text(OLESTR("prompt"))},
        {OLESTR("GetInformation"), Variant::Text(OLESTR(""))}},
       nullptr,
       {}},
      {"a confirmation",
       {{OLESTR("ObjectType"), Variant::Text(OLESTR("Confirm"))},
        {OLESTR("GetInformation"), Variant::Text(OLESTR(""))}},
       nullptr,
       {}},
  };
  for (const auto &c : cases) {
    Node &node = AddDialog(c.members);
    if (!c.objectType) {
      EXPECT_TRUE(node.Attachments().empty()) << c.what;
      continue;
    }
    ASSERT_EQ(1u, node.Attachments().size()) << c.what;
    const Attachment &attached = node.Attachments()[0];
    EXPECT_EQ(c.iid, attached.iid) << c.what;
    EXPECT_EQ(WString(c.objectType), attached.objectType) << c.what;
    EXPECT_EQ(3000, attached.priority) << c.what;
    ComPtr<IUnknown> properties;
    EXPECT_EQ(S_OK, attached.object.AsIID(c.iid, &properties)) << c.what;
  }
  Node &chromes = AddDialog({{OLESTR("ObjectType"), Variant::Text(OLESTR("Prompt"))},
                             {OLESTR("GetInformation"), Variant::Text(OLESTR(""))}},
                            kChromeType);
  EXPECT_TRUE(chromes.Attachments().empty()) << "a dialog of the Chrome type";
}

TEST_F(OperaPageDialogsTest, TheTestObjectsReadAndFillTheDialogThroughTheOperaType) {
  Node &prompt = AddDialog({{OLESTR("ObjectType"), Variant::Text(OLESTR("Prompt"))},
                            {OLESTR("GetInformation"), Variant::Text(OLESTR(""))},
                            {OLESTR("Message"), Variant::Text(OLESTR("Your name?"))},
                            {OLESTR("Value"), Variant::Text(OLESTR("Ada"))}});
  ScriptedElement *value = AddTextBox(prompt, OLESTR("Value"));
  auto properties = prompt.Attachments().at(0).object.Query<IqxPromptDialogProperties>();
  Bstr message, read;
  EXPECT_EQ(S_OK, properties->get_wMessage(message.Out()));
  EXPECT_EQ(OLESTR("Your name?"), message.Str());
  EXPECT_EQ(S_OK, properties->get_wValue(read.Out()));
  EXPECT_EQ(OLESTR("Ada"), read.Str());
  EXPECT_EQ(S_OK, properties->put_wValue(Bstr(OLESTR("Grace")).Get()));
  EXPECT_EQ(OLESTR("Grace"), WString(value->ValueOf(ScriptedElement::kFirstDispId).bstrVal));

  Node &login = AddDialog({{OLESTR("ObjectType"), Variant::Text(OLESTR("Login"))},
                           {OLESTR("GetInformation"), Variant::Text(OLESTR(""))},
                           {OLESTR("UserName"), Variant::Text(OLESTR("ada"))}});
  ScriptedElement *user = AddTextBox(login, OLESTR("UserName"));
  auto auth = login.Attachments().at(0).object.Query<IqxAuthDialogProperties>();
  EXPECT_EQ(S_OK, auth->put_wUserName(Bstr(OLESTR("grace")).Get()));
  EXPECT_EQ(OLESTR("grace"), WString(user->ValueOf(ScriptedElement::kFirstDispId).bstrVal));
  EXPECT_EQ(E_FAIL, auth->put_wPassword(Bstr(OLESTR("secret")).Get())) << "no password box";
}

}  // namespace
}  // namespace qx::host::testing
