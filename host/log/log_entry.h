// An entry of the test log with every argument it was written with.
#pragma once
#include <optional>

#include "qxcom/variant.h"
#include "qxcom/wstring.h"

namespace qx::host {

enum class LogEntryKind { kMessage = 1, kWarning = 2, kError = 3, kAction = 4 };

struct LogEntry {
  LogEntryKind kind;
  qx::com::Variant text;
  qx::com::Variant additionalText;
  LONG priority;
  qx::com::Variant attributes;
  qx::com::Variant picture;
  LONG folder;
  // The plain-text flag of the attributes object when the entry was written;
  // none without a host attributes object.
  std::optional<bool> plainText;

  qx::com::WString Text() const;
  qx::com::WString AdditionalText() const;
  // An entry without attributes is plain text.
  bool IsHtml() const noexcept { return plainText == false; }
};

}  // namespace qx::host
