/*
 * Copies a host's log into plain entries that tests can compare, and prints them readably when a
 * comparison fails.
 */
#include "qxtest/logged_entry.h"

namespace qxOpenAppHook::testing {

void PrintTo(const LoggedEntry &entry, std::ostream *out) {
  // Each wide character is narrowed to one char, which suits ASCII text.
  auto narrow = [](const qx::com::WString &text) { return std::string(text.begin(), text.end()); };
  *out << "kind " << static_cast<int>(entry.kind) << " \"" << narrow(entry.text) << "\" \""
       << narrow(entry.details) << "\"";
}

std::vector<LoggedEntry> LoggedEntries(qx::host::Host &host) {
  std::vector<LoggedEntry> logged;
  for (const qx::host::LogEntry &entry : host.Log().Entries()) {
    logged.push_back({entry.kind, entry.Text(), entry.AdditionalText()});
  }
  return logged;
}

}  // namespace qxOpenAppHook::testing
