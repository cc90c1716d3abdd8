/*
 * Makes the exceptions and texts that the drop-down and combo box templates throw, show while
 * waiting, or log. The functions keep no state and only return what they build, so throwing or
 * logging is left to the caller.
 */
#include "webcontrols/templates/drop_down_failures.h"

namespace qxOpenAppHook {

using qx::com::WString;

// Carries ekMessage, unlike the ekError of the other failures here: ChangeDropDown throws it
// before any input, as when OpenDropDown meets an open list.
CqxInvokeException DropDownAlreadyInState(bool open) {
  return CqxInvokeException(
      open ? OLESTR("The drop-down box is already open.") : OLESTR("The drop-down box is already closed."),
      WString(), ekMessage);
}

CqxInvokeException DropDownStateNotReached(bool open) {
  return CqxInvokeException(
      open ? OLESTR("The drop-down box cannot be opened.") : OLESTR("The drop-down box cannot be closed."),
      WString(), ekError);
}

WString DropDownWaitMessage(bool open) {
  return open ? OLESTR("Waiting until the drop-down box appears.")
              : OLESTR("Waiting until the drop-down box closes.");
}

WString DropDownActionText(bool open) {
  return open ? OLESTR("The drop-down box was displayed.") : OLESTR("The drop-down box was closed.");
}

// The caption goes in unquoted: "Red" gives "The combo box item Red was selected."
WString ComboItemSelectedText(qx::com::WStringView caption) {
  return WString(OLESTR("The combo box item ")).append(caption).append(OLESTR(" was selected."));
}

CqxInvokeException ComboItemDisabled(qx::com::WStringView caption) {
  return CqxInvokeException(
      WString(OLESTR("The combo box item ")).append(caption).append(OLESTR(" is disabled.")), WString(),
      ekError);
}

}  // namespace qxOpenAppHook
