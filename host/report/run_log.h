// The log of a run as JSON lines, as `qxhost run` writes it while the run
// goes on: a first line naming the run ({"run": {"browser", "engine",
// "shard"}}); per test one line per entry ("test", "time", "kind", "text",
// "additionalText", "format", "priority", "folder", "file", "line",
// "testedObject", and "picture", a base64 PNG, at errors) and one last line
// ("test", "status"); and a line that ends the run ({"end": "complete"} or
// {"end": "interrupted"}).
//
// A log is read as runs: each run a section of its own, whose tests are in
// the order of their names. A log whose run has no end line is incomplete
// (its host was killed, or is still running); its last line, when it was
// cut while being written, is dropped. A run given twice is read once.
#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace qx::host::report {

class RunLogError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TestLog {
  std::string test;
  int status = 0;     // 0 passed, 1 an error logged, 2 a script error or no end
  bool ended = true;  // false: the log holds no status line of the test
  std::vector<nlohmann::ordered_json> entries;
};

// What a run was played on; empty for a log of an older host.
struct RunLabel {
  std::string browser, engine, shard;
  bool operator==(const RunLabel &) const = default;
};

enum class RunEnd { kComplete, kInterrupted, kMissing };

struct RunSection {
  RunLabel label;
  RunEnd end = RunEnd::kMissing;
  std::vector<TestLog> tests;
};

// The line that starts a run's log, and the one that ends it.
nlohmann::ordered_json RunStartLine(const RunLabel &label);
nlohmann::ordered_json RunEndLine(RunEnd end);
// A line of the log as text: text that is no UTF-8 (a test file's name)
// with replacement characters.
std::string LineText(const nlohmann::ordered_json &line);

// The text of a line's field; empty when it has none.
std::string LineField(const nlohmann::ordered_json &line, const char *key);
// An entry or a status line of a test.
bool IsTestLine(const nlohmann::ordered_json &line);

// Throws RunLogError naming the file and line of a line that is no line of
// a run's log, or a file that cannot be read.
std::vector<RunSection> ReadRunLogs(const std::vector<std::filesystem::path> &files);
// A run's verdict: the worst status of its tests; 2 for a run that did not
// end, or ended by an interruption.
int RunStatus(const RunSection &run);
// The worst of the runs'.
int RunStatus(const std::vector<RunSection> &runs);
void WriteRunLog(std::ostream &out, const std::vector<RunSection> &runs);
// A test's lines: its entries and its status line.
void WriteTestLines(std::ostream &out, const TestLog &test);

}  // namespace qx::host::report
