/*
 * Keeps calls in one list under a mutex and hands out copies, which later recording or clearing
 * doesn't change.
 */
#include "host/callrecord/call_recorder.h"

#include <ostream>

namespace qx::host {

std::string ToString(const RecordedCall &call) {
  // Service "Node", object "a", slot 3 and arguments "1, 2" give "Node[a].3(1, 2)"; no object, no
  // brackets.
  std::string text = call.service;
  if (!call.object.empty()) text += "[" + call.object + "]";
  return text + "." + std::to_string(call.slot) + "(" + call.arguments + ")";
}

void PrintTo(const RecordedCall &call, std::ostream *out) { *out << ToString(call); }

void CallRecorder::Record(RecordedCall call) {
  // Tested before locking, so a recorder that keeps nothing takes no lock; calls kept earlier
  // stay.
  if (!keeping_) return;
  std::lock_guard guard(lock_);
  calls_.push_back(std::move(call));
}

std::vector<RecordedCall> CallRecorder::Calls() const {
  std::lock_guard guard(lock_);
  return calls_;
}

std::vector<RecordedCall> CallRecorder::CallsTo(std::string_view service) const {
  std::lock_guard guard(lock_);
  std::vector<RecordedCall> found;
  // Exact, case-sensitive match, in recorded order.
  for (const auto &call : calls_)
    if (call.service == service) found.push_back(call);
  return found;
}

void CallRecorder::Clear() {
  std::lock_guard guard(lock_);
  calls_.clear();
}

}  // namespace qx::host
