// The test log of one test as the runner tells it: every entry written to
// the host's "Log" object, by a test object or by the script, is taken in
// order after the call that wrote it, with the test's name, the time since
// the test began (on the clock the run uses), the file and line of the
// call, the path of the object called, and at every error a picture (of
// the object called, when the world can mark it: ErrorPicture) and the
// statement of the script at that line. Each entry becomes one JSON line
// (the host log's own fields and these) handed to the sinks: the terminal,
// the log file.
#pragma once
#include <oaidl.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/log/log_object.h"
#include "host/render/picture.h"
#include "host/script/call_site.h"

namespace qx::host::script {

using JournalSink = std::function<void(const nlohmann::ordered_json &line)>;
// The picture at an error; `actedOn` is the object the call went to, or null.
using ErrorPicture = std::function<qx::host::render::Picture(IUnknown *actedOn)>;

// The outcome of a test, and the status a run answers with: the worst wins.
enum class TestStatus { kPassed = 0, kErrorLogged = 1, kScriptError = 2 };

// Writes an entry to the host's log as the script's Log does: additional
// text that starts with "<" is HTML.
void WriteLogEntry(LogObject &log, LogEntryKind kind, qx::com::WStringView text,
                   qx::com::WStringView additionalText);

class Journal {
 public:
  Journal(LogObject &log, std::string test, ErrorPicture picture);

  void AddSink(JournalSink sink) { sinks_.push_back(std::move(sink)); }

  // The script whose statements error entries quote, by the file name its
  // call sites carry.
  void QuoteStatementsOf(const std::string &file, std::string_view source);
  // The entries written since the last call.
  void Take(const CallSite &site, const std::string &testedObject, IUnknown *actedOn = nullptr);
  // Writes an entry to the host's log, as the script's Log does, and takes
  // it. Additional text that starts with "<" is HTML.
  void Write(LogEntryKind kind, qx::com::WStringView text, qx::com::WStringView additionalText,
             const CallSite &site, const std::string &testedObject, IUnknown *actedOn = nullptr);
  bool ErrorLogged() const noexcept { return errorLogged_; }
  // The test's last line: {"test": ..., "status": 0|1|2}.
  void End(TestStatus status);

 private:
  void Tell(const nlohmann::ordered_json &line);
  std::string StatementAt(const CallSite &site) const;

  LogObject &log_;
  std::string test_;
  ErrorPicture picture_;
  std::string scriptFile_;
  std::vector<std::string> scriptLines_;
  DWORD start_;
  size_t taken_ = 0;
  bool errorLogged_ = false;
  std::vector<JournalSink> sinks_;
};

}  // namespace qx::host::script
