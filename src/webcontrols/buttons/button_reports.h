// What check boxes and radio buttons report: their action entries, their
// waiting messages and their failures.
#pragma once
#include "framework/errors/invoke_exception.h"

namespace qxOpenAppHook {

// "checked" or "unchecked".
const OLECHAR *CheckStateWord(bool checked);
// The details of an action entry that changed the state.
qx::com::WString ControlStateChangedText(bool checked);

// The check box already has the wanted state (a message, nothing was done).
CqxInvokeException CheckBoxAlreadyInState(bool wanted);
// The click did not bring the wanted state within the state-change timeout.
CqxInvokeException CheckBoxStateNotReached(bool wanted);
const OLECHAR *CheckBoxWaitMessage();
const OLECHAR *CheckBoxClickedText();

CqxInvokeException RadioButtonAlreadyChecked();
CqxInvokeException RadioButtonStaysUnchecked();
const OLECHAR *RadioButtonWaitMessage();
const OLECHAR *RadioButtonClickedText();

}  // namespace qxOpenAppHook
