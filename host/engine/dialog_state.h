// A page's dialog while it is open, and how the last one was closed: the
// state of a page's dialogs that is the same whichever engine's page it is.
#pragma once
#include <optional>

#include "host/engine/page_dialog.h"

namespace qx::host::engine {

class DialogState {
 public:
  void Open(DialogKind kind, qx::com::WStringView message, qx::com::WStringView value);
  PageDialog *Current() { return dialog_ ? &*dialog_ : nullptr; }
  const PageDialog *Current() const { return dialog_ ? &*dialog_ : nullptr; }
  bool IsOpen() const { return dialog_.has_value(); }
  void SetValue(qx::com::WStringView value);
  void SetUserName(qx::com::WStringView userName);
  void SetPassword(qx::com::WStringView password);
  // Keeps the open dialog's outcome; false when none was open.
  bool Close(bool accept);
  // The dialog goes without an outcome, with its page.
  void Dismiss() { dialog_.reset(); }
  const DialogOutcome *LastOutcome() const { return outcome_ ? &*outcome_ : nullptr; }

 private:
  std::optional<PageDialog> dialog_;
  std::optional<DialogOutcome> outcome_;
};

}  // namespace qx::host::engine
