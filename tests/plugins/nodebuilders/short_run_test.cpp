// A short run as the host plays one: the Chrome plug-in's controls builder
// attaches test objects to the nodes of a page, and a script clicks a
// button, checks a box and types a text through them by name.
#include <gtest/gtest.h>

#include "plugins/chrome/cr_open_app_plugin.h"
#include "qxcom/bstr.h"
#include "qxidentifiers.h"
#include "qxtest/host_fixture.h"
#include "qxtest/logged_entry.h"
#include "qxtest/reacting_control.h"
#include "qxtest/scripted_element.h"

namespace qxOpenAppHook::testing {
namespace {

using qx::com::ComPtr;
using qx::com::Variant;
using qx::com::WString;
using qx::host::LogEntryKind;
using qx::host::SyntaxStep;

using qx::contract::kChromeType;

// The browser and page nodes made in SetUp are the parents of every element a test adds, and their
// syntax steps supply the start of the full names expected in the log. One builder, created by the
// first Build call, serves all nodes of a test.
class ShortRunTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    Host().Options().Set(qx::contract::kStateChangeTimeoutOption, Variant::Int(1000));
    // Each node carries one syntax step, a word and its arguments. Text arguments come out quoted
    // and numbers bare, so the two steps here read browser("chrome") and page(1) in the expected
    // log texts.
    auto &browser = Host().AddNode(
        {"browser", TestKey(1), {}, nullptr, SyntaxStep{OLESTR("browser"), {WString(OLESTR("chrome"))}}});
    page_ = &Host().AddNode({"page", TestKey(2), {}, &browser, SyntaxStep{OLESTR("page"), {LONG{1}}}});
  }
  // The order matters: the builder is released while the host still stands. The fixture's own
  // references to the elements and to the check box control are dropped only after the host's
  // teardown, so nothing the nodes point at disappears early.
  void TearDown() override {
    builder_.Reset();
    HostFixture::TearDown();
    elements_.clear();
    checkBoxControl_.Reset();
  }

  // A node of the page over a new element, named as the script names it.
  qx::host::Node &AddElementNode(DWORD n, const OLECHAR *kind, const OLECHAR *name,
                                 ScriptedElement *&element) {
    // The vector owns the element and the caller gets a plain pointer. That pointer stays good
    // when the vector grows, because only the ComPtr moves and not the object, and it ends with
    // the clear in TearDown.
    elements_.push_back(qx::com::MakeObject<ScriptedElement>());
    element = elements_.back().Get();
    // The same step is passed twice. The expected log texts name an object in two ways, by the
    // short form button("Send") and by the full path from the host.
    return Host().AddNode({"element",
                           TestKey(n),
                           {},
                           page_,
                           SyntaxStep{kind, {WString(name)}},
                           SyntaxStep{kind, {WString(name)}},
                           element->AsDispatch(),
                           kChromeType});
  }

  // Returns void because the ASSERT macros leave the function with a plain return. The plug-in
  // pointer is local to the block, so after the first call the builder has to work without the
  // fixture holding the plug-in.
  void Build(qx::host::Node &node) {
    if (!builder_) {
      ComPtr<IrzBasePlugin> plugin;
      ASSERT_EQ(qxOpenApps::CqxCrOpenAppPlugin::Create(plugin.ReleaseAndGetAddressOf()), S_OK);
      ASSERT_EQ(
          plugin.Query<IqxSysNodeBuilderFactory>()->GetNodeBuilder(0, builder_.ReleaseAndGetAddressOf()),
          S_OK);
    }
    builder_->BuildNode(static_cast<IqxNode *>(&node));
    // Exactly one test object must be attached, since CallByName takes the attachment at index 0
    // without looking further.
    ASSERT_EQ(node.Attachments().size(), 1u);
  }

  // Calls the member by name, as the host's script engine does.
  static HRESULT CallByName(qx::host::Node &node, const OLECHAR *member,
                            std::vector<Variant> arguments = {}) {
    IDispatch *object = node.Attachments()[0].object.Get();
    // The cast only satisfies the signature of GetIDsOfNames, which takes names that are not
    // const.
    LPOLESTR names[] = {const_cast<LPOLESTR>(member)};
    DISPID dispId = DISPID_UNKNOWN;
    const HRESULT lookup = object->GetIDsOfNames(IID_NULL, names, 1, 0x400, &dispId);
    // A failed lookup is returned as it is, so a test that expects S_OK checks both that the name
    // is known and that the call succeeds.
    if (FAILED(lookup)) return lookup;
    // DISPPARAMS holds its arguments last first. Each call in this test passes at most one, so the
    // vector can be handed over unchanged; a call with two would have to list them in reverse.
    DISPPARAMS params{arguments.data(), nullptr, static_cast<UINT>(arguments.size()), 0};
    return object->Invoke(dispId, IID_NULL, 0x400, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr);
  }

  qx::com::ComPtr<ReactingControl> checkBoxControl_ = qx::com::MakeObject<ReactingControl>();

 private:
  qx::host::Node *page_ = nullptr;
  std::vector<ComPtr<ScriptedElement>> elements_;
  ComPtr<IqxSysNodeBuilder> builder_;
};

// The three objects are acted on by different routes: the button through a control added by the
// host, the check box through a control attached as a node extension, and the text box through its
// element's value property.
TEST_F(ShortRunTest, ClickingCheckingAndTypingWriteTheirEntriesNamingTheTestedObjects) {
  ScriptedElement *buttonElement = nullptr, *checkBoxElement = nullptr, *textElement = nullptr;
  qx::host::Node &button = AddElementNode(10, OLESTR("button"), OLESTR("Send"), buttonElement);
  buttonElement->Add(OLESTR("tagName"), Variant::Text(OLESTR("BUTTON")));
  qx::host::ControlObject &buttonControl = Host().AddControl(button);

  qx::host::Node &checkBox = AddElementNode(11, OLESTR("checkBox"), OLESTR("agree"), checkBoxElement);
  checkBoxElement->Add(OLESTR("tagName"), Variant::Text(OLESTR("INPUT")));
  checkBoxElement->Add(OLESTR("type"), Variant::Text(OLESTR("checkbox")));
  // The id is kept so that the click handler below can change this property. It starts false, so
  // the click has a state to change.
  const DISPID checked = checkBoxElement->Add(OLESTR("checked"), Variant::Bool(false));
  checkBox.AddExtension(qx::host::kPrimaryControlExtension, checkBoxControl_.Query<IUnknown>());
  // The page's reaction to the click is played here: without it the property would stay false and
  // there would be no change to 'checked' to log. The handler captures locals of the test by
  // reference, so the control must not be clicked once the test body has ended.
  checkBoxControl_->onClick = [&] { checkBoxElement->Set(checked, Variant::Bool(true)); };

  qx::host::Node &text = AddElementNode(12, OLESTR("textBox"), OLESTR("name"), textElement);
  textElement->Add(OLESTR("tagName"), Variant::Text(OLESTR("input")));
  textElement->Add(OLESTR("type"), Variant::Text(OLESTR("text")));
  textElement->Add(OLESTR("readOnly"), Variant::Bool(false));
  // In the DOM a maxLength of -1 means that no limit is set, so the three letters of "Ada" fit.
  textElement->Add(OLESTR("maxLength"), Variant::Int(-1));
  const DISPID value = textElement->Add(OLESTR("value"), Variant::Text(OLESTR("")));

  // Nodes are built last, when their properties and controls are in place, so whatever the builder
  // looks up on an element can be found.
  for (qx::host::Node *node : {&button, &checkBox, &text}) Build(*node);
  EXPECT_EQ(CallByName(button, OLESTR("ClickButton")), S_OK);
  EXPECT_EQ(CallByName(checkBox, OLESTR("ClickChecked"), {Variant::Bool(true)}), S_OK);
  EXPECT_EQ(CallByName(text, OLESTR("SetText"), {Variant::Text(OLESTR("Ada"))}), S_OK);

  EXPECT_EQ(buttonControl.Clicks().size(), 1u);
  EXPECT_EQ(checkBoxControl_->clicks.size(), 1u);
  EXPECT_EQ(WString(textElement->ValueOf(value).bstrVal), OLESTR("Ada"));
  // The whole list is compared, so an extra entry or another order fails as well. Only the check
  // box entry has a sentence about the new state before the tested object.
  EXPECT_EQ(
      LoggedEntries(Host()),
      (std::vector<LoggedEntry>{
          {LogEntryKind::kAction, OLESTR("The button was clicked with the left mouse button."),
           OLESTR(
               "Tested object:\r\nbutton(\"Send\")\r\n(host.browser(\"chrome\").page(1).button(\"Send\"))")},
          {LogEntryKind::kAction, OLESTR("The check box was clicked with the left mouse button."),
           OLESTR("The control state has been changed to 'checked'.\r\n\r\nTested object:\r\n"
                  "checkBox(\"agree\")\r\n(host.browser(\"chrome\").page(1).checkBox(\"agree\"))")},
          {LogEntryKind::kAction, OLESTR("The text 'Ada' was entered in the text editor."),
           OLESTR("Tested "
                  "object:\r\ntextBox(\"name\")\r\n(host.browser(\"chrome\").page(1).textBox(\"name\"))")},
      }));
}

}  // namespace
}  // namespace qxOpenAppHook::testing
