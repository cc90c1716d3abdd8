// The scripting object "Log": message, warning, error and action entries,
// kept in order with all their arguments.
#pragma once
#include <vector>

#include "host/log/log_entry.h"
#include "host/callrecord/recorded_object.h"
#include "host_log_impl.h"
#include "qxcom/object.h"

namespace qx::host {

// Entries are only appended, one for each message, warning, error or action, and leave only
// through Clear, so their order is the order of the calls.
class LogObject : public qx::com::ComObject<qx::com::MultiThreaded, IqxLogImpl<LogObject>>,
                  public RecordedObject {
 public:
  explicit LogObject(std::shared_ptr<CallRecorder> recorder) : RecordedObject(std::move(recorder), "Log") {}

  // This refers to the live vector: the next entry written may reallocate it, so iterators and
  // references to entries must not be kept across such a call.
  const std::vector<LogEntry> &Entries() const noexcept { return entries_; }
  // Drops the entries only; attributes objects already handed out live on with their holders.
  void Clear() { entries_.clear(); }

  HRESULT STDMETHODCALLTYPE Message(VARIANT text, VARIANT additionalText, LONG priority, VARIANT attributes,
                                    VARIANT picture, LONG folder) override;
  HRESULT STDMETHODCALLTYPE Warning(VARIANT text, VARIANT additionalText, LONG priority, VARIANT attributes,
                                    VARIANT picture, LONG folder) override;
  HRESULT STDMETHODCALLTYPE Error(VARIANT text, VARIANT additionalText, LONG priority, VARIANT attributes,
                                  VARIANT picture, LONG folder) override;
  HRESULT STDMETHODCALLTYPE Action(VARIANT text, VARIANT additionalText, LONG priority, VARIANT attributes,
                                   VARIANT picture, LONG folder) override;
  HRESULT STDMETHODCALLTYPE CreateAttributes(IqxLogAttributes **attributes) override;

 private:
  // The shared body of the four entry methods. The slot is the number recorded for the call, so
  // each method has to pass its own.
  HRESULT Write(LogEntryKind kind, int slot, const VARIANT &text, const VARIANT &additionalText,
                LONG priority, const VARIANT &attributes, const VARIANT &picture, LONG folder);

  std::vector<LogEntry> entries_;
};

}  // namespace qx::host
