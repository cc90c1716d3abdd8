// A dialog a page opened (alert, confirm, prompt, login). The password is a
// SecretText: it can be set and compared, never read back or printed, so no
// record, log or report can carry it.
#pragma once
#include <string>

#include "qxcom/wstring.h"

namespace qx::host::engine {

enum class DialogKind { kAlert, kConfirm, kPrompt, kLogin };

class SecretText {
 public:
  SecretText() = default;
  SecretText(const SecretText &) = delete;
  SecretText &operator=(const SecretText &) = delete;
  SecretText(SecretText &&other) noexcept : text_(std::move(other.text_)) { other.Wipe(); }
  SecretText &operator=(SecretText &&other) noexcept {
    Wipe();
    text_ = std::move(other.text_);
    other.Wipe();
    return *this;
  }
  ~SecretText() { Wipe(); }

  void Assign(qx::com::WStringView text) {
    Wipe();
    text_.assign(text);
  }
  bool Matches(qx::com::WStringView text) const { return text_ == text; }

 private:
  void Wipe() noexcept {
    for (auto &c : text_) *static_cast<volatile WCHAR *>(&c) = 0;
    text_.clear();
  }
  qx::com::WString text_;
};

struct PageDialog {
  DialogKind kind = DialogKind::kAlert;
  qx::com::WString message;
  qx::com::WString value;     // a prompt's text, starting with its default
  qx::com::WString userName;  // a login's user name
  SecretText password;        // a login's password
};

// How the last dialog was closed.
struct DialogOutcome {
  DialogKind kind = DialogKind::kAlert;
  bool accepted = false;
  qx::com::WString value;
  qx::com::WString userName;
  SecretText password;
};

}  // namespace qx::host::engine
