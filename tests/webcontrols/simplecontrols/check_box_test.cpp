#include <gtest/gtest.h>

#include "framework/errors/report_invoke_error.h"
#include "qxwin/clock.h"
#include "simple_controls_fixture.h"
#include "webcontrols/buttons/web_control_check_box.h"

namespace qxOpenAppHook::testing {
namespace {

using qx::com::Variant;
using qx::com::WString;
using qx::host::LogEntryKind;


class CheckBoxTest : public SimpleControlsTest {
 protected:
  // Setting the attribute also ends failures left on the element by an earlier case, so a loop may
  // call this again for a new start. It must run before ToggleOnClickAfter's handler fires,
  // because that handler uses the id stored here.
  CqxWebControlCheckBox *CheckBox(bool checked) {
    checked_ = Attribute(OLESTR("checked"), Variant::Bool(checked));
    return Make<CqxWebControlCheckBox>();
  }
  // The page's answer to a click: the box toggles after that many
  // milliseconds.
  void ToggleOnClickAfter(DWORD milliseconds) {
    Control().onClick = [this, milliseconds] {
      qx::platform::ScheduleAfter(milliseconds, [this] {
        // The state is read when the delay ends, not when the click arrives, so the toggle starts
        // from whatever the element holds at that moment.
        const bool checked = Element().ValueOf(checked_).boolVal != VARIANT_FALSE;
        Element().Set(checked_, Variant::Bool(!checked));
      });
    };
  }
  DISPID Checked() const { return checked_; }

 private:
  DISPID checked_ = DISPID_UNKNOWN;
};

TEST_F(CheckBoxTest, ABoxAlreadyInTheWantedStateIsNotClickedAndLogsAMessage) {
  for (bool wanted : {true, false}) {
    SCOPED_TRACE(wanted ? "checked" : "unchecked");
    // Both passes share one host, so without clearing the log the second pass would also see the
    // first one's entry.
    Host().Log().Clear();
    CqxWebControlCheckBox *box = CheckBox(wanted);
    // With the error mode set to 1 the call still succeeds, and the entry is still a plain
    // message.
    ASSERT_EQ(box->put_ErrorMode(1), S_OK);

    EXPECT_EQ(box->ClickChecked(wanted ? VARIANT_TRUE : VARIANT_FALSE), S_OK);

    const WString message =
        wanted ? OLESTR("The check box is already checked.") : OLESTR("The check box is already unchecked.");
    EXPECT_EQ(Logged(), (std::vector<LoggedEntry>{{LogEntryKind::kMessage, message, OLESTR("")}}));
    EXPECT_TRUE(Clicks().empty());
  }
}

TEST_F(CheckBoxTest, AClickThatBringsTheWantedStateIsLoggedWithTheNewState) {
  for (bool wanted : {true, false}) {
    SCOPED_TRACE(wanted ? "checked" : "unchecked");
    Host().Log().Clear();
    // The control outlives the pass and keeps its clicks, so the first pass's click would
    // otherwise be counted again.
    Control().clicks.clear();
    CqxWebControlCheckBox *box = CheckBox(!wanted);
    // With looks every 50 ms, the box still has the old state at 0, 50 and 100 ms. The toggle at
    // 120 ms is noticed at 150 ms, which is why no further position is shown.
    ToggleOnClickAfter(120);

    EXPECT_EQ(box->ClickChecked(wanted ? VARIANT_TRUE : VARIANT_FALSE), S_OK);

    EXPECT_EQ(Clicks(), std::vector<ClickPoint>{kCentreClick});
    const WString details = wanted ? OLESTR("The control state has been changed to 'checked'.")
                                   : OLESTR("The control state has been changed to 'unchecked'.");
    EXPECT_EQ(Logged(), (std::vector<LoggedEntry>{
                            {LogEntryKind::kAction,
                             OLESTR("The check box was clicked with the left mouse button."), details}}));
    ASSERT_FALSE(Host().Progress().Indications().empty());
    // Indications of both passes pile up in the host, so the latest one belongs to this click. The
    // assertion before it keeps back() from being called on an empty list.
    const qx::host::Indication &wait = Host().Progress().Indications().back();
    EXPECT_EQ(wait.message, OLESTR("Waiting until the check box state changes."));
    EXPECT_EQ(wait.positions, (std::vector<LONG>{0, 50, 100})) << "the state came at 120 ms";
    EXPECT_TRUE(wait.ended);
  }
}

TEST_F(CheckBoxTest, AStateThatNeverComesFailsAfterTheTimeout) {
  CqxWebControlCheckBox *box = CheckBox(false);

  EXPECT_EQ(box->ClickChecked(VARIANT_TRUE), kErrorAlreadyReported);

  EXPECT_EQ(TakeThreadErrorDescription(),
            OLESTR("Error\r\nThe check box was clicked, but the specified state was not set up.\r\n"
                   "Check box stays in the unchecked state."));
  EXPECT_EQ(Clicks(), std::vector<ClickPoint>{kCentreClick});
  ASSERT_EQ(Host().Progress().Indications().size(), 1u);
  // The steps are 50 ms apart and none is shown at the timeout itself, so with 1000 ms the last
  // position is 950.
  EXPECT_EQ(Host().Progress().Indications()[0].positions.back(), kTimeout - 50);
  EXPECT_TRUE(Logged().empty());
}

// After the click, a read can fail because the page was replaced, and that counts as success; any
// other failure is reported. The two E_FAIL cases differ only in their description, so the text,
// not the code, decides between them.
TEST_F(CheckBoxTest, AFailedReadAfterTheClickIsTheWantedStateOnlyWhenThePageWentAway) {
  const WString invokeTimeout =
      OLESTR("This operation was canceled because the method invoke timeout has expired.");
  const struct Case {
    const char *name;
    std::function<void(ScriptedElement &, DISPID checked)> afterClick;
    bool reached;
  } cases[] = {
      {"the element disconnected with its page",
       [](ScriptedElement &e, DISPID) { e.FailEveryCall(RPC_E_DISCONNECTED); }, true},
      {"the member is gone", [](ScriptedElement &e, DISPID) { e.FailEveryCall(DISP_E_MEMBERNOTFOUND); },
       true},
      {"the browser cancelled the call after its invoke timeout",
       [&](ScriptedElement &e, DISPID checked) { e.Fail(checked, E_FAIL, invokeTimeout); }, true},
      {"the page script failed otherwise",
       [](ScriptedElement &e, DISPID checked) { e.Fail(checked, E_FAIL, OLESTR("Script error.")); }, false},
      {"access was refused", [](ScriptedElement &e, DISPID) { e.FailEveryCall(E_ACCESSDENIED); }, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Host().Log().Clear();
    CqxWebControlCheckBox *box = CheckBox(false);
    // The id is copied into the handler, while the case is held by reference. That works because
    // the click happens within this pass, and the next pass installs its own handler.
    Control().onClick = [&, checked = Checked()] { c.afterClick(Element(), checked); };

    const HRESULT result = box->ClickChecked(VARIANT_TRUE);

    if (c.reached) {
      EXPECT_EQ(result, S_OK);
      EXPECT_EQ(Logged(),
                (std::vector<LoggedEntry>{{LogEntryKind::kAction,
                                           OLESTR("The check box was clicked with the left mouse button."),
                                           OLESTR("The control state has been changed to 'checked'.")}}));
    } else {
      EXPECT_EQ(result, kErrorAlreadyReported);
      EXPECT_EQ(TakeThreadErrorDescription().rfind(OLESTR("Error\r\nAn error occurred.\r\n"), 0), 0u);
      EXPECT_TRUE(Logged().empty());
    }
  }
}

TEST_F(CheckBoxTest, RecordedStatementsReachTheClickByName) {
  CqxWebControlCheckBox *box = CheckBox(false);
  ToggleOnClickAfter(0);
  // The cast picks the IDispatch that belongs to the check box's own interface.
  IDispatch *dispatch = static_cast<IqxWebCheckBox *>(box);
  // GetIDsOfNames takes non-const strings although it only reads them, hence the const_cast.
  LPOLESTR name = const_cast<LPOLESTR>(OLESTR("ClickChecked"));
  DISPID dispId = DISPID_UNKNOWN;
  ASSERT_EQ(dispatch->GetIDsOfNames(IID_NULL, &name, 1, 0x400, &dispId), S_OK);
  Variant wanted = Variant::Bool(true);
  // One positional argument and no named ones: the array holds just the wanted state.
  DISPPARAMS params{&wanted, nullptr, 1, 0};

  EXPECT_EQ(dispatch->Invoke(dispId, IID_NULL, 0x400, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr),
            S_OK);

  EXPECT_EQ(Element().ValueOf(Checked()).boolVal, VARIANT_TRUE);
}

}  // namespace
}  // namespace qxOpenAppHook::testing
