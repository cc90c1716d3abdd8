/*
 * Supplies the wording and the exceptions for clicks on check boxes and radio buttons. The
 * exceptions are returned, not thrown, so the caller decides when to raise them. A control already
 * in the wanted state is reported as ekMessage, a click that did not bring it there as ekError.
 * The check box texts take their state word from one function, which keeps them alike.
 */
#include "webcontrols/buttons/button_reports.h"

namespace qxOpenAppHook {

using qx::com::WString;

const OLECHAR *CheckStateWord(bool checked) { return checked ? OLESTR("checked") : OLESTR("unchecked"); }

WString ControlStateChangedText(bool checked) {
  return WString(OLESTR("The control state has been changed to '"))
      .append(CheckStateWord(checked))
      .append(OLESTR("'."));
}

CqxInvokeException CheckBoxAlreadyInState(bool wanted) {
  return CqxInvokeException(
      WString(OLESTR("The check box is already ")).append(CheckStateWord(wanted)).append(OLESTR(".")),
      WString(), ekMessage);
}

// Takes the state asked for and names its opposite as the one that remains: wanted true gives
// "Check box stays in the unchecked state."
CqxInvokeException CheckBoxStateNotReached(bool wanted) {
  return CqxInvokeException(
      OLESTR("The check box was clicked, but the specified state was not set up."),
      WString(OLESTR("Check box stays in the ")).append(CheckStateWord(!wanted)).append(OLESTR(" state.")),
      ekError);
}

const OLECHAR *CheckBoxWaitMessage() { return OLESTR("Waiting until the check box state changes."); }

const OLECHAR *CheckBoxClickedText() {
  return OLESTR("The check box was clicked with the left mouse button.");
}

CqxInvokeException RadioButtonAlreadyChecked() {
  return CqxInvokeException(OLESTR("The radio button is already checked."), WString(), ekMessage);
}

CqxInvokeException RadioButtonStaysUnchecked() {
  return CqxInvokeException(OLESTR("The radio button was clicked, but it stays in the unchecked state."),
                            WString(), ekError);
}

const OLECHAR *RadioButtonWaitMessage() { return OLESTR("Waiting until the radio button state changes."); }

const OLECHAR *RadioButtonClickedText() {
  return OLESTR("The radio button was clicked with the left mouse button.");
}

}  // namespace qxOpenAppHook
