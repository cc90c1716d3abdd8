/*
 * Reads logs into runs, rates them and writes them back as lines. ReadFile keeps at most one run
 * open, feeds it test lines through ReadLine and closes it at an end line, at the next run line or
 * at the end of the file. ReadRunLogs then drops repeated runs by comparing the text that
 * WriteRunLog gives for them, so reading depends on writing. Statuses grow worse with their
 * number, which is why verdicts are plain maxima.
 */
#include "host/report/run_log.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace qx::host::report {
namespace {

using Json = nlohmann::ordered_json;

// Must not be asked about kMissing, which would read "complete"; WriteRunLog skips the end line
// for it.
const char *EndName(RunEnd end) { return end == RunEnd::kInterrupted ? "interrupted" : "complete"; }

// The run being read: its tests by name.
struct OpenRun {
  RunSection section;
  std::map<std::string, TestLog> tests;
};

// Moves the tests out in the map's name order. The open run is spent afterwards, so ReadFile
// replaces it, resets it or returns.
RunSection Closed(OpenRun &run) {
  for (auto &[name, test] : run.tests) {
    if (!test.ended) test.status = 2;
    run.section.tests.push_back(std::move(test));
  }
  return std::move(run.section);
}

bool IsEndLine(const Json &line) {
  const std::string end = LineField(line, "end");
  return end == "complete" || end == "interrupted";
}

// Needs a line that passed IsTestLine, which ensures the fields read here exist with the right
// type.
void ReadLine(const Json &line, OpenRun &run) {
  TestLog &test = run.tests[line["test"].get<std::string>()];
  if (test.test.empty()) {
    test.test = line["test"].get<std::string>();
    // TestLog starts as ended, so a new test has to be marked open until its status line comes.
    test.ended = false;
  }
  if (line.contains("kind")) {
    test.entries.push_back(line);
  } else {
    // A test that appears twice in one run keeps its worst status.
    const int status = std::clamp(line["status"].get<int>(), 0, 2);
    // The first status replaces the default, later ones can only worsen it: 1 and then 0 stays 1.
    // The clamp has already turned a 7 into 2.
    test.status = test.ended ? std::max(test.status, status) : status;
    test.ended = true;
  }
}

// The runs of one file. A last line that does not end with a line break
// was cut while it was written, and is dropped.
void ReadFile(const std::filesystem::path &file, std::vector<RunSection> &runs) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw RunLogError("cannot read the log " + file.string());
  std::ostringstream whole;
  whole << in.rdbuf();
  if (in.bad()) throw RunLogError("cannot read the log " + file.string());
  const std::string text = whole.str();
  std::optional<OpenRun> run;
  size_t at = 0;
  for (int number = 1; at < text.size(); ++number) {
    const size_t end = text.find('\n', at);
    if (end == std::string::npos) break;
    const std::string_view lineText(text.data() + at, end - at);
    at = end + 1;
    if (lineText.empty()) continue;
    // Parses without exceptions: broken JSON gives a discarded value, which is no object and so
    // fails the next test like a bare number would.
    const Json line = Json::parse(lineText, nullptr, false);
    if (!line.is_object())
      throw RunLogError(file.string() + ":" + std::to_string(number) + ": not a line of a run's log");
    // A new run line also closes a run that had no end line; its end stays kMissing.
    if (line.contains("run") && line["run"].is_object()) {
      if (run) runs.push_back(Closed(*run));
      run.emplace();
      run->section.label = {LineField(line["run"], "browser"), LineField(line["run"], "engine"),
                            LineField(line["run"], "shard")};
      continue;
    }
    // Test lines without a run line before them go into a run with an empty label.
    if (!run) run.emplace();
    if (IsEndLine(line)) {
      run->section.end = LineField(line, "end") == "interrupted" ? RunEnd::kInterrupted : RunEnd::kComplete;
      runs.push_back(Closed(*run));
      run.reset();
    } else if (IsTestLine(line)) {
      ReadLine(line, *run);
    } else {
      throw RunLogError(file.string() + ":" + std::to_string(number) + ": not a line of a run's log");
    }
  }
  if (run) runs.push_back(Closed(*run));
}

std::string SectionText(const RunSection &run) {
  std::ostringstream text;
  WriteRunLog(text, {run});
  return text.str();
}

}  // namespace

std::string LineField(const Json &line, const char *key) {
  const auto found = line.find(key);
  return found != line.end() && found->is_string() ? found->get<std::string>() : std::string();
}

bool IsTestLine(const Json &line) {
  return line.is_object() && line.contains("test") && line["test"].is_string() &&
         (line.contains("kind") || (line.contains("status") && line["status"].is_number_integer()));
}

Json RunStartLine(const RunLabel &label) {
  return {{"run", {{"browser", label.browser}, {"engine", label.engine}, {"shard", label.shard}}}};
}

Json RunEndLine(RunEnd end) { return {{"end", EndName(end)}}; }

// Compact output without line breaks, as a log line requires; the replace handler keeps dump from
// throwing on invalid UTF-8.
std::string LineText(const Json &line) { return line.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::vector<RunSection> ReadRunLogs(const std::vector<std::filesystem::path> &files) {
  std::vector<RunSection> read;
  for (const auto &file : files) ReadFile(file, read);
  std::vector<RunSection> runs;
  std::set<std::string> seen;
  // The text is taken before the run is moved, and the first copy wins. Label, entries, statuses
  // and end all count, so a cut log and its complete version remain two runs.
  for (auto &run : read)
    if (seen.insert(SectionText(run)).second) runs.push_back(std::move(run));
  return runs;
}

int RunStatus(const RunSection &run) {
  // Starting at 2 makes a run without a complete end fail even if its tests passed.
  int status = run.end == RunEnd::kComplete ? 0 : 2;
  for (const auto &test : run.tests) status = std::max(status, test.status);
  return status;
}

// No runs at all give 0.
int RunStatus(const std::vector<RunSection> &runs) {
  int status = 0;
  for (const auto &run : runs) status = std::max(status, RunStatus(run));
  return status;
}

void WriteTestLines(std::ostream &out, const TestLog &test) {
  for (const auto &entry : test.entries) out << LineText(entry) << '\n';
  // A test that did not end gets no status line, so reading the text back finds it open again.
  if (test.ended) out << LineText({{"test", test.test}, {"status", test.status}}) << '\n';
}

void WriteRunLog(std::ostream &out, const std::vector<RunSection> &runs) {
  for (const auto &run : runs) {
    out << LineText(RunStartLine(run.label)) << '\n';
    for (const auto &test : run.tests) WriteTestLines(out, test);
    if (run.end != RunEnd::kMissing) out << LineText(RunEndLine(run.end)) << '\n';
  }
}

}  // namespace qx::host::report
