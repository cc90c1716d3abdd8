// The log of a run as JSON lines, as `qxhost run` writes it: one line per
// entry ("test", "time", "kind", "text", "additionalText", "format",
// "priority", "folder", "file", "line", "testedObject", and "picture", a
// base64 PNG, at errors) and one last line per test ("test", "status").
// Reading several logs merges them: tests in the order of their names,
// each test's entries in the order written, so the shards of a suite merge
// to what one run of the whole suite writes.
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
  int status = 0;  // 0 passed, 1 an error logged, 2 a script error
  std::vector<nlohmann::ordered_json> entries;
};

// Throws RunLogError naming the file and line of a line that is no entry.
std::vector<TestLog> ReadRunLogs(const std::vector<std::filesystem::path> &files);
// The worst status of the tests.
int RunStatus(const std::vector<TestLog> &tests);
void WriteRunLog(std::ostream &out, const std::vector<TestLog> &tests);

}  // namespace qx::host::report
