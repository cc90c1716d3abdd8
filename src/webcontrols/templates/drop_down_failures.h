// What the drop-down and combo box members report when they cannot do what
// was asked.
#pragma once
#include "framework/errors/invoke_exception.h"

namespace qxOpenAppHook {

// The list is already in the requested state (a message, nothing was done).
CqxInvokeException DropDownAlreadyInState(bool open);
// The list did not reach the state within the state-change timeout.
CqxInvokeException DropDownStateNotReached(bool open);
// The text of the progress indication while waiting for the state.
qx::com::WString DropDownWaitMessage(bool open);
// The log entries of the completed actions.
qx::com::WString DropDownActionText(bool open);
qx::com::WString ComboItemSelectedText(qx::com::WStringView caption);
// A disabled option chosen in a concrete combo box.
CqxInvokeException ComboItemDisabled(qx::com::WStringView caption);

}  // namespace qxOpenAppHook
