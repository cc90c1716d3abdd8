/*
 * Keeps at most one open dialog and, once it is closed, the outcome built from it. Opening another
 * replaces the open one without an outcome, and edits made while none is open are ignored.
 */
#include "host/engine/dialog_state.h"

namespace qx::host::engine {

void DialogState::Open(DialogKind kind, qx::com::WStringView message, qx::com::WStringView value) {
  PageDialog dialog;
  dialog.kind = kind;
  dialog.message.assign(message);
  dialog.value.assign(value);
  dialog_ = std::move(dialog);
}

void DialogState::SetValue(qx::com::WStringView value) {
  if (dialog_) dialog_->value.assign(value);
}

void DialogState::SetUserName(qx::com::WStringView userName) {
  if (dialog_) dialog_->userName.assign(userName);
}

void DialogState::SetPassword(qx::com::WStringView password) {
  if (dialog_) dialog_->password.Assign(password);
}

bool DialogState::Close(bool accept) {
  if (!dialog_) return false;
  DialogOutcome outcome;
  outcome.kind = dialog_->kind;
  outcome.accepted = accept;
  outcome.value = dialog_->value;
  outcome.userName = dialog_->userName;
  // SecretText cannot be copied, and moving it also wipes the password left in the dialog.
  outcome.password = std::move(dialog_->password);
  outcome_ = std::move(outcome);
  dialog_.reset();
  return true;
}

}  // namespace qx::host::engine
