/*
 * Runs the same checks over the button, check box, radio button and text box by way of tables of
 * functions that make a control and use it. One test disables the node and expects each action to
 * fail with the same error before the element is called. The other asks each control for its type
 * information, interfaces and member names as a COM client would. Controls are made inside the
 * table's functions, so creation and binding to the node are part of what is checked.
 */
#include <gtest/gtest.h>

#include <functional>

#include "framework/errors/report_invoke_error.h"
#include "qxcom/bstr.h"
#include "simple_controls_fixture.h"
#include "webcontrols/buttons/web_control_button.h"
#include "webcontrols/buttons/web_control_check_box.h"
#include "webcontrols/buttons/web_control_radio_button.h"
#include "webcontrols/textbox/web_control_text_box.h"

namespace qxOpenAppHook::testing {
namespace {

using qx::com::Bstr;
using qx::com::ComPtr;
using qx::com::Variant;
using qx::com::WString;

class RefusalsTest : public SimpleControlsTest {
 protected:
  // The base fixture must come first, since it creates the element these attributes are added to.
  // Having them all present means that a refusal can't be explained by an attribute the element
  // lacks.
  void SetUp() override {
    SimpleControlsTest::SetUp();
    Attribute(OLESTR("checked"), Variant::Bool(false));
    Attribute(OLESTR("readOnly"), Variant::Bool(false));
    Attribute(OLESTR("maxLength"), Variant::Int(0));
    Attribute(OLESTR("value"), Variant::Text(OLESTR("")));
  }
};

TEST_F(RefusalsTest, ADisabledControlRefusesEveryActionBeforeTouchingTheElement) {
  // The functions run later, after the node was disabled, so each control is made over a node that
  // is already disabled. The temporary Bstr in the text box's entry lives to the end of its full
  // expression, which covers the SetText call.
  const struct {
    const char *action;
    std::function<HRESULT()> perform;
  } actions[] = {
      {"button ClickButton", [this] { return Make<CqxWebControlButton>()->ClickButton(); }},
      {"check box ClickChecked",
       [this] { return Make<CqxWebControlCheckBox>()->ClickChecked(VARIANT_TRUE); }},
      {"radio button ClickButton", [this] { return Make<CqxWebControlRadioButton>()->ClickButton(); }},
      {"text box SetText", [this] { return Make<CqxWebControlTextBox>()->SetText(Bstr(OLESTR("x")).Get()); }},
  };
  ControlNode().SetEnabled(false);
  for (const auto &action : actions) {
    SCOPED_TRACE(action.action);
    // Attribute() calls in the setup may have left records, so the number of calls is compared
    // with the one before the action rather than with zero.
    const size_t callsBefore = Element().Calls().size();

    EXPECT_EQ(action.perform(), kErrorAlreadyReported);

    EXPECT_EQ(TakeThreadErrorDescription(),
              OLESTR("Error\r\nUnable to perform the action because the control is disabled.\r\n"));
    // An equal count shows that neither making the control nor the refused action called the
    // element, not even to read its state.
    EXPECT_EQ(Element().Calls().size(), callsBefore);
  }
  EXPECT_TRUE(Clicks().empty());
  EXPECT_TRUE(Logged().empty());
}

// Each class answers its own interfaces first, then the extender's; names
// are found in the type information of its own interfaces.
TEST_F(RefusalsTest, EachControlAnswersItsInterfacesAndTheirNames) {
  // The order of the interfaces matters: the first one must be the one whose type information has
  // index 0. For the text box, that is IqxGenericEditboxActions, and its count of two covers the
  // properties interface as well.
  const struct {
    const char *control;
    std::function<IqxCtrlBase *()> make;
    std::vector<IID> interfaces;
    std::vector<const OLECHAR *> names;
  } controls[] = {
      {"button",
       [this] { return static_cast<IqxCtrlBase *>(Make<CqxWebControlButton>()); },
       {__uuidof(IqxControlButton)},
       {OLESTR("ClickButton")}},
      {"check box",
       [this] { return static_cast<IqxCtrlBase *>(Make<CqxWebControlCheckBox>()); },
       {__uuidof(IqxWebCheckBox)},
       {OLESTR("ClickChecked")}},
      {"radio button",
       [this] { return static_cast<IqxCtrlBase *>(Make<CqxWebControlRadioButton>()); },
       {__uuidof(IqxControlRadioButton)},
       {OLESTR("ClickButton"), OLESTR("wChecked")}},
      {"text box",
       [this] { return static_cast<IqxCtrlBase *>(Make<CqxWebControlTextBox>()); },
       {__uuidof(IqxGenericEditboxActions), __uuidof(IqxGenericEditboxProperties)},
       {OLESTR("SetText"), OLESTR("wText")}},
  };
  for (const auto &c : controls) {
    SCOPED_TRACE(c.control);
    ComPtr<IqxCtrlBase> control(c.make());
    ComPtr<IDispatch> dispatch = control.Query<IDispatch>();
    ASSERT_TRUE(dispatch);
    UINT count = 0;
    EXPECT_EQ(dispatch->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, c.interfaces.size());
    ComPtr<ITypeInfo> first;
    ASSERT_EQ(dispatch->GetTypeInfo(0, 0, first.ReleaseAndGetAddressOf()), S_OK);
    TYPEATTR *attributes = nullptr;
    ASSERT_EQ(first->GetTypeAttr(&attributes), S_OK);
    EXPECT_EQ(attributes->guid, c.interfaces.front()) << "searched first";
    // A TYPEATTR belongs to the ITypeInfo that handed it out and must be given back to it, so the
    // guid is compared before this call.
    first->ReleaseTypeAttr(attributes);
    for (const IID &iid : c.interfaces) {
      ComPtr<IUnknown> answered;
      EXPECT_EQ(control.AsIID(iid, &answered), S_OK);
    }
    // For the text box the names come from both interfaces, SetText from one and wText from the
    // other, so the lookup has to go past the first type information.
    for (const OLECHAR *name : c.names) {
      LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
      DISPID dispId = DISPID_UNKNOWN;
      EXPECT_EQ(dispatch->GetIDsOfNames(IID_NULL, names, 1, 0x400, &dispId), S_OK);
    }
    // IqxControlSyntax is in none of the lists above, so this query shows that a control also
    // answers for interfaces beyond its own.
    EXPECT_TRUE(control.Query<IqxControlSyntax>());
  }
}

}  // namespace
}  // namespace qxOpenAppHook::testing
