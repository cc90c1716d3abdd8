// The run's log as its tests write it: each test's journal followed while
// the test is the one being shown, its new lines taken as they arrive; kept
// for the report and appended to the log file (--log), whose every write is
// checked. A test that ends without its status line gets an error entry
// that says how it ended, and the status of a stopped test.
#pragma once
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "host/report/run_log.h"

namespace qx::host::program {

// Throws std::runtime_error when the log file cannot be written.
class RunRecorder {
 public:
  RunRecorder(const report::RunLabel &label, const std::optional<std::filesystem::path> &log);

  // Takes the complete lines of the test's journal written since the last
  // call.
  void Follow(const std::string &test, const std::filesystem::path &journal);
  // After the test's process ended, or was stopped: the rest of its
  // journal, and for a test whose journal has no end an error entry (`why`
  // says how its process ended) and the status of a stopped test. Answers
  // that entry, or null.
  nlohmann::ordered_json Finish(const std::string &test, const std::filesystem::path &journal,
                                const std::string &why);
  void EndRun(report::RunEnd end);

  const report::RunSection &Run() const noexcept { return run_; }

 private:
  void Take(const nlohmann::ordered_json &line);
  void Write(const nlohmann::ordered_json &line);
  report::TestLog &Test(const std::string &test);

  report::RunSection run_;
  std::optional<std::filesystem::path> path_;
  std::ofstream log_;
  std::string followed_;  // the test whose journal is read, and how far
  std::uintmax_t offset_ = 0;
};

}  // namespace qx::host::program
