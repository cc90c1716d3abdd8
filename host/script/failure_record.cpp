/*
 * Splits an error description at its first two line breaks into a kind word, a message and
 * details.
 */
#include "host/script/failure_record.h"

namespace qx::host::script {
namespace {

constexpr qx::com::WStringView kLineBreak = OLESTR("\r\n");

}  // namespace

FailureRecord DecodeFailureRecord(qx::com::WStringView description) {
  FailureRecord record;
  const size_t first = description.find(kLineBreak);
  const qx::com::WStringView word = description.substr(0, first);
  const LogEntryKind kind = word == OLESTR("Message")   ? LogEntryKind::kMessage
                            : word == OLESTR("Warning") ? LogEntryKind::kWarning
                            : word == OLESTR("Error")   ? LogEntryKind::kError
                                                        : LogEntryKind::kAction;
  // The word "Action" ends up here too, because kAction doubles as the mark for an unknown word;
  // kind then keeps its default.
  if (first == qx::com::WStringView::npos || kind == LogEntryKind::kAction) {
    record.message = description;
    return record;
  }
  record.kind = kind;
  const qx::com::WStringView rest = description.substr(first + kLineBreak.size());
  const size_t second = rest.find(kLineBreak);
  record.message = rest.substr(0, second);
  // Further breaks stay in the details: "Error\r\nA\r\nB\r\nC" gives message A and details
  // "B\r\nC".
  if (second != qx::com::WStringView::npos) record.details = rest.substr(second + kLineBreak.size());
  return record;
}

}  // namespace qx::host::script
