/*
 * Turns log entries into JSON text, with their strings converted to UTF-8 first.
 */
#include "host/log/log_json_writer.h"

#include <nlohmann/json.hpp>

#include "qxcom/utf8.h"

namespace qx::host {
namespace {

const char *KindName(LogEntryKind kind) {
  switch (kind) {
    case LogEntryKind::kMessage:
      return "message";
    case LogEntryKind::kWarning:
      return "warning";
    case LogEntryKind::kError:
      return "error";
    case LogEntryKind::kAction:
      return "action";
  }
  return "unknown";
}

}  // namespace

std::string JsonLine(const LogEntry &entry) {
  // ordered_json keeps the keys in the order written here; the plain json type would sort them.
  const nlohmann::ordered_json line = {
      {"kind", KindName(entry.kind)},
      {"text", qx::com::ToUtf8(entry.Text())},
      {"additionalText", qx::com::ToUtf8(entry.AdditionalText())},
      {"format", entry.IsHtml() ? "html" : "plain"},
      {"priority", entry.priority},
      {"folder", entry.folder},
  };
  // Without an indent, dump() adds no line breaks and escapes those inside strings, so an entry
  // stays on one line.
  return line.dump();
}

void WriteJsonLines(std::ostream &out, std::span<const LogEntry> entries) {
  for (const auto &entry : entries) out << JsonLine(entry) << '\n';
}

}  // namespace qx::host
