/*
 * Turns entries of the host's log into JSON lines and hands them to the sinks. The journal
 * remembers how far it has read the log; Take sends what lies beyond that point, labelled with the
 * call just made, and so has to run after each call whose entries should carry that call's line.
 * Write goes through the same log and then takes, so script entries and test object entries keep
 * one common order. Errors also set the flag behind ErrorLogged and may gain a picture and the
 * quoted statement.
 */
#include "host/script/journal.h"

#include <algorithm>

#include "host/log/log_json_writer.h"
#include "host/report/png_image.h"
#include "qxcom/com_ptr.h"
#include "qxcom/variant.h"

namespace qx::host::script {
namespace {

// The whole text, a NUL in it too.
qx::com::Variant CountedText(qx::com::WStringView text) {
  qx::com::Variant value;
  value.bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  // The type is set only once the string exists; if the allocation fails the variant stays empty
  // instead of claiming a null string.
  if (value.bstrVal) value.vt = VT_BSTR;
  return value;
}

}  // namespace

// Reading starts at the log's current end, so entries already there are not told as this test's.
// The log is held by reference and must outlive the journal.
Journal::Journal(LogObject &log, std::string test, ErrorPicture picture)
    : log_(log),
      test_(std::move(test)),
      picture_(std::move(picture)),
      start_(GetTickCount()),
      taken_(log.Entries().size()) {}

void Journal::Tell(const nlohmann::ordered_json &line) {
  for (auto &sink : sinks_) sink(line);
}

void Journal::QuoteStatementsOf(const std::string &file, std::string_view source) {
  scriptFile_ = file;
  scriptLines_.clear();
  // Splits at each newline and keeps the last piece even when it is empty. For "a\nb" the starts
  // are 0, 2 and then 4, which ends the loop; the minimum turns a missing newline into the end of
  // the text.
  for (std::size_t start = 0; start <= source.size();) {
    const std::size_t end = std::min(source.find('\n', start), source.size());
    scriptLines_.emplace_back(source.substr(start, end - start));
    start = end + 1;
  }
}

// Lines count from 1. Another file, a line out of range or a blank line answers an empty string,
// and Take then leaves "statement" out. The trailing carriage return of a CRLF script is trimmed
// along with the spaces.
std::string Journal::StatementAt(const CallSite &site) const {
  if (site.file != scriptFile_ || site.line < 1 || static_cast<std::size_t>(site.line) > scriptLines_.size())
    return {};
  const std::string &line = scriptLines_[static_cast<std::size_t>(site.line - 1)];
  const std::size_t first = line.find_first_not_of(" \t");
  const std::size_t last = line.find_last_not_of(" \t\r");
  return first == std::string::npos ? std::string() : line.substr(first, last - first + 1);
}

void Journal::Take(const CallSite &site, const std::string &testedObject, IUnknown *actedOn) {
  const auto &entries = log_.Entries();
  for (; taken_ < entries.size(); ++taken_) {
    const LogEntry &entry = entries[taken_];
    // The time is when the entry is taken, not when it was written. The log's own fields are
    // merged next, and the call's fields are set last so that they win over equal names.
    nlohmann::ordered_json line = {{"test", test_}, {"time", GetTickCount() - start_}};
    line.update(nlohmann::ordered_json::parse(JsonLine(entry)));
    line["file"] = site.file;
    line["line"] = site.line;
    line["testedObject"] = testedObject;
    if (entry.kind == LogEntryKind::kError) {
      errorLogged_ = true;
      if (picture_)
        line["picture"] = qx::host::report::Base64(qx::host::report::EncodePng(picture_(actedOn)));
      if (const std::string statement = StatementAt(site); !statement.empty()) line["statement"] = statement;
    }
    Tell(line);
  }
}

void WriteLogEntry(LogObject &log, LogEntryKind kind, qx::com::WStringView text,
                   qx::com::WStringView additionalText) {
  // Only the very first character counts: text with a space before "<" stays plain. If no
  // attributes can be created, the entry is still written, just without the mark.
  const bool html = !additionalText.empty() && additionalText.front() == OLESTR('<');
  qx::com::ComPtr<IqxLogAttributes> attributes;
  if (SUCCEEDED(log.CreateAttributes(attributes.ReleaseAndGetAddressOf())) && attributes)
    (void)attributes->PutPlainText(html ? VARIANT_FALSE : VARIANT_TRUE);
  const qx::com::Variant message = CountedText(text);
  const qx::com::Variant details = CountedText(additionalText);
  const qx::com::Variant attributeValue = qx::com::Variant::Unknown(attributes.Get());
  const qx::com::Variant picture;
  constexpr LONG kPriority = 300, kFolder = -1;
  switch (kind) {
    case LogEntryKind::kMessage:
      (void)log.Message(message, details, kPriority, attributeValue, picture, kFolder);
      break;
    case LogEntryKind::kWarning:
      (void)log.Warning(message, details, kPriority, attributeValue, picture, kFolder);
      break;
    case LogEntryKind::kError:
      (void)log.Error(message, details, kPriority, attributeValue, picture, kFolder);
      break;
    case LogEntryKind::kAction:
      (void)log.Action(message, details, kPriority, attributeValue, picture, kFolder);
      break;
  }
}

void Journal::Write(LogEntryKind kind, qx::com::WStringView text, qx::com::WStringView additionalText,
                    const CallSite &site, const std::string &testedObject, IUnknown *actedOn) {
  WriteLogEntry(log_, kind, text, additionalText);
  Take(site, testedObject, actedOn);
}

// Computes no status itself: the caller has to weigh ErrorLogged and the script's outcome first.
void Journal::End(TestStatus status) { Tell({{"test", test_}, {"status", static_cast<int>(status)}}); }

}  // namespace qx::host::script
