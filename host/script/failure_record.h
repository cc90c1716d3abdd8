// The account a test object leaves in the thread's error object when it has
// recorded a failure there: the kind word, the message and the details, one
// per line ("Error\r\n<message>\r\n<details>"). The host turns it back into
// a log entry.
#pragma once
#include "host/log/log_entry.h"
#include "qxcom/wstring.h"

namespace qx::host::script {

// The result by which a test object says that it put its failure in the
// thread's error object and left the logging to the host.
inline constexpr HRESULT kFailureRecorded = static_cast<HRESULT>(0x847CEED2);

struct FailureRecord {
  LogEntryKind kind = LogEntryKind::kError;
  qx::com::WString message;
  qx::com::WString details;
};

// A description without a kind word on its first line is all message, of
// kind error.
FailureRecord DecodeFailureRecord(qx::com::WStringView description);

}  // namespace qx::host::script
