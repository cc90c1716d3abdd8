// A page dialog as nodes: the dialog's object answers what the library's
// page dialog objects read, its text boxes are child nodes whose text object
// writes into the dialog, and a password written there never reaches the
// record of calls.
#include <gmock/gmock.h>

#include "qxidentifiers.h"
#include "web_page_test.h"

namespace qx::host::testing {
namespace {

using qx::com::Variant;
using qx::com::WString;

// Works on the dialog as the library does, through node interfaces and IDispatch, and compares the
// result with the page's own dialog. The helpers expect an open dialog whose node exists.
class DialogNodesTest : public WebPageTest {
 protected:
  // The text box child with that identifier, as the library finds it.
  Node *TextBox(const WString &identifier) {
    // Walks the dialog's direct children and matches on two texts, the object type and the
    // identifier. Checking the type as well keeps another kind of child with the same identifier
    // from being taken for a text box.
    ComPtr<IqxNodeEnumerator> children;
    ComPtr<IqxNode>(nodes().DialogNode())->GetChildren(children.ReleaseAndGetAddressOf());
    for (LONG more = 0; SUCCEEDED(children->HasMore(&more)) && more;) {
      ComPtr<IUnknown> child;
      children->Next(child.ReleaseAndGetAddressOf());
      ComPtr<IqxNode> node = child.Query<IqxNode>();
      // Slot 31, as the library asks a dialog's children.
      ComPtr<IUnknown> extension;
      node->GetExtension(qx::contract::kChromeType, extension.ReleaseAndGetAddressOf());
      ComPtr<IDispatch> native = extension.Query<IDispatch>();
      if (TextOf(native.Get(), OLESTR("ObjectType")) == OLESTR("TextBox") &&
          TextOf(native.Get(), OLESTR("ObjectIdentifier")) == identifier) {
        GUID key{};
        node->GetKey(&key);
        // The enumerator gives only interfaces, so the key leads back to the Node the tests work
        // with. The pointer belongs to the host's tree and must not be kept past the dialog.
        return host().Tree().FindNode(key);
      }
    }
    // No match gives null, which the prompt test uses to show that a box is absent.
    return nullptr;
  }
  HRESULT WriteText(const WString &identifier, const OLECHAR *text) {
    Node *box = TextBox(identifier);
    // Without this a missing box would be dereferenced. The failure code makes the caller's S_OK
    // expectation fail instead.
    if (!box) return E_FAIL;
    return Invoke(NativeOf(*box, qx::contract::kDialogTextBoxType).Get(), OLESTR("Text"),
                  DISPATCH_PROPERTYPUT, {Variant::Text(text)}, nullptr);
  }
  ComPtr<IDispatch> Dialog() { return NativeOf(*nodes().DialogNode(), qx::contract::kChromeType); }
};

TEST_F(DialogNodesTest, APromptAnswersItsKindInformationMessageAndValue) {
  Show();
  ClickOn(OLESTR("ask"));
  // This object is kept for the whole test, so the later reads show that it follows the dialog and
  // is not a copy made when it opened.
  ComPtr<IDispatch> dialog = Dialog();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(WString(OLESTR("Prompt")), TextOf(dialog.Get(), OLESTR("ObjectType")));
  EXPECT_EQ(WString(OLESTR("Your colour?")), TextOf(dialog.Get(), OLESTR("Message")));
  EXPECT_EQ(WString(OLESTR("blue")), TextOf(dialog.Get(), OLESTR("Value")));
  Variant information;
  ASSERT_EQ(S_OK, Invoke(dialog.Get(), OLESTR("GetInformation"), DISPATCH_METHOD, {}, &information));
  EXPECT_EQ(WString(OLESTR("Prompt, btViewBased, tftNativeTextfieldViews")), WString(information.bstrVal));

  ASSERT_TRUE(TextBox(OLESTR("Value")));
  EXPECT_FALSE(TextBox(OLESTR("Password"))) << "a prompt has one text box";
  // The write goes through the text box's own object. It must show both in the page's dialog and
  // in the value that the dialog object answers, which was "blue" before.
  EXPECT_EQ(S_OK, WriteText(OLESTR("Value"), OLESTR("green")));
  EXPECT_EQ(WString(OLESTR("green")), page().Dialog()->value);
  EXPECT_EQ(WString(OLESTR("green")), TextOf(dialog.Get(), OLESTR("Value")));

  // The test still holds the object, so it outlives the dialog, but a read then answers
  // RPC_E_DISCONNECTED and no stale message.
  page().CloseDialog(true);
  Variant gone;
  EXPECT_EQ(RPC_E_DISCONNECTED, Invoke(dialog.Get(), OLESTR("Message"), DISPATCH_PROPERTYGET, {}, &gone))
      << "the object of a closed dialog";
}

TEST_F(DialogNodesTest, TheInformationTellsHowTheBrowserBuildsItsDialogs) {
  // The first number of a style picks the "bt" word and the second the "tft" word. The second
  // shows only for kinds with a text field: {3, 0} on a prompt gives btViewBasedNewType and
  // tftUnassigned, while {1, 2} on an alert gives btBlocking alone.
  const struct {
    engine::DialogKind kind;
    webnodes::DialogStyle style;
    const OLECHAR *information;
  } cases[] = {
      {engine::DialogKind::kLogin, {2, 1}, OLESTR("Login, btViewBased, tftNativeTextFieldWin")},
      {engine::DialogKind::kPrompt, {3, 0}, OLESTR("Prompt, btViewBasedNewType, tftUnassigned")},
      {engine::DialogKind::kAlert, {1, 2}, OLESTR("Alert, btBlocking")},
      {engine::DialogKind::kConfirm, {4, 2}, OLESTR("Confirm, btDirectPaint")},
  };
  for (const auto &c : cases) {
    // The nodes of the case before are taken down first, since the style is given when Show builds
    // the new ones.
    nodes_.reset();
    Show({.dialogStyle = c.style});
    page().OpenDialog(c.kind, OLESTR("?"), OLESTR(""));
    ASSERT_TRUE(nodes().DialogNode());
    Variant information;
    ASSERT_EQ(S_OK, Invoke(Dialog().Get(), OLESTR("GetInformation"), DISPATCH_METHOD, {}, &information));
    EXPECT_EQ(WString(c.information), WString(information.bstrVal));
  }
}

TEST_F(DialogNodesTest, ALoginTakesItsUserNameAndAPasswordThatNoRecordHolds) {
  constexpr const OLECHAR *kPassword = OLESTR("s3cr3t-Pa55");
  Show();
  page().OpenDialog(engine::DialogKind::kLogin, OLESTR("Sign in"), OLESTR(""));
  EXPECT_EQ(S_OK, WriteText(OLESTR("UserName"), OLESTR("ann")));
  EXPECT_EQ(S_OK, WriteText(OLESTR("Password"), kPassword));
  EXPECT_EQ(WString(OLESTR("ann")), TextOf(Dialog().Get(), OLESTR("UserName")));
  // The page's dialog is asked whether its password matches, so the comparison needs no readable
  // copy from it.
  EXPECT_TRUE(page().Dialog()->password.Matches(kPassword));

  Variant readBack;
  // The box accepts a write to "Text" but refuses to read it, unlike the user name's box, whose
  // text comes back.
  EXPECT_EQ(E_ACCESSDENIED,
            Invoke(NativeOf(*TextBox(OLESTR("Password")), qx::contract::kDialogTextBoxType).Get(),
                   OLESTR("Text"), DISPATCH_PROPERTYGET, {}, &readBack))
      << "a password is not read back";

  const std::string password = "s3cr3t-Pa55";
  bool maskedWrite = false;
  // Every recorded call is searched, whatever its service, in its arguments and in its object
  // name, because the text could slip into the record by another path than the write itself.
  for (const auto &call : host().Calls().Calls()) {
    EXPECT_EQ(std::string::npos, call.arguments.find(password)) << ToString(call);
    EXPECT_EQ(std::string::npos, call.object.find(password)) << ToString(call);
    // The search alone would also pass if the write had not been recorded at all. This flag
    // demands one entry with the text replaced by "(secret)".
    maskedWrite |= call.service == "DialogText" && call.arguments == "\"Text\", (secret)";
  }
  EXPECT_TRUE(maskedWrite) << "the write is recorded, without its text";
  // The user name stays readable in the record, which shows that the masking depends on the box
  // and does not cover all dialog text.
  EXPECT_THAT(
      host().Calls().CallsTo("DialogText"),
      ::testing::Contains(RecordedCall{"DialogText", "page dialog UserName", 6, "\"Text\", \"ann\""}));
}

}  // namespace
}  // namespace qx::host::testing
