#include "host/script/journal.h"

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
  if (value.bstrVal) value.vt = VT_BSTR;
  return value;
}

}  // namespace

Journal::Journal(LogObject &log, std::string test, std::function<qx::host::render::Picture()> screen)
    : log_(log),
      test_(std::move(test)),
      screen_(std::move(screen)),
      start_(GetTickCount()),
      taken_(log.Entries().size()) {}

void Journal::Tell(const nlohmann::ordered_json &line) {
  for (auto &sink : sinks_) sink(line);
}

void Journal::Take(const CallSite &site, const std::string &testedObject) {
  const auto &entries = log_.Entries();
  for (; taken_ < entries.size(); ++taken_) {
    const LogEntry &entry = entries[taken_];
    nlohmann::ordered_json line = {{"test", test_}, {"time", GetTickCount() - start_}};
    line.update(nlohmann::ordered_json::parse(JsonLine(entry)));
    line["file"] = site.file;
    line["line"] = site.line;
    line["testedObject"] = testedObject;
    if (entry.kind == LogEntryKind::kError) {
      errorLogged_ = true;
      if (screen_) line["picture"] = qx::host::report::Base64(qx::host::report::EncodePng(screen_()));
    }
    Tell(line);
  }
}

void WriteLogEntry(LogObject &log, LogEntryKind kind, qx::com::WStringView text,
                   qx::com::WStringView additionalText) {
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
                    const CallSite &site, const std::string &testedObject) {
  WriteLogEntry(log_, kind, text, additionalText);
  Take(site, testedObject);
}

void Journal::End(TestStatus status) { Tell({{"test", test_}, {"status", static_cast<int>(status)}}); }

}  // namespace qx::host::script
