/*
 * Reads logs line by line into one TestLog per test name and writes them back in the same format.
 * A line with a "kind" is an entry and is kept as parsed; a line without one sets the test's
 * status.
 */
#include "host/report/run_log.h"

#include <algorithm>
#include <fstream>
#include <map>

namespace qx::host::report {

std::vector<TestLog> ReadRunLogs(const std::vector<std::filesystem::path> &files) {
  // The map both joins a test's lines from several files and puts the tests in name order.
  std::map<std::string, TestLog> tests;
  for (const auto &file : files) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw RunLogError("cannot read the log " + file.string());
    std::string text;
    // Empty lines are skipped but still counted, so the number in an error matches the file.
    for (int number = 1; std::getline(in, text); ++number) {
      if (text.empty()) continue;
      // With exceptions turned off, broken JSON gives a discarded value, which fails the is_object
      // test below.
      const auto line = nlohmann::ordered_json::parse(text, nullptr, false);
      if (!line.is_object() || !line.contains("test") || !line["test"].is_string() ||
          !(line.contains("kind") || (line.contains("status") && line["status"].is_number_integer())))
        throw RunLogError(file.string() + ":" + std::to_string(number) + ": not a line of a run's log");
      TestLog &test = tests[line["test"].get<std::string>()];
      test.test = line["test"].get<std::string>();
      // An entry line may carry a "status" without effect. Among status lines the last one read
      // wins, limited to 0 to 2, so 5 counts as 2.
      if (line.contains("kind"))
        test.entries.push_back(line);
      else
        test.status = std::clamp(line["status"].get<int>(), 0, 2);
    }
  }
  std::vector<TestLog> merged;
  for (auto &[name, test] : tests) merged.push_back(std::move(test));
  return merged;
}

// Without tests the status is 0.
int RunStatus(const std::vector<TestLog> &tests) {
  int status = 0;
  for (const auto &test : tests) status = std::max(status, test.status);
  return status;
}

void WriteRunLog(std::ostream &out, const std::vector<TestLog> &tests) {
  for (const auto &test : tests) {
    for (const auto &entry : test.entries) out << entry.dump() << '\n';
    out << nlohmann::ordered_json{{"test", test.test}, {"status", test.status}}.dump() << '\n';
  }
}

}  // namespace qx::host::report
