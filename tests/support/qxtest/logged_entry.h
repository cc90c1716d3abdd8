// The entries of the host's test log as tests compare them: kind, text and
// additional text.
#pragma once
#include <ostream>
#include <vector>

#include "host/host.h"

namespace qxOpenAppHook::testing {

struct LoggedEntry {
  qx::host::LogEntryKind kind;
  qx::com::WString text;
  qx::com::WString details;
  friend bool operator==(const LoggedEntry &, const LoggedEntry &) = default;
};
void PrintTo(const LoggedEntry &entry, std::ostream *out);

std::vector<LoggedEntry> LoggedEntries(qx::host::Host &host);

}  // namespace qxOpenAppHook::testing
