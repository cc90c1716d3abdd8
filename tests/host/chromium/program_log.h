// The host program's runs of tests, as a user starts them, and the log lines
// they write.
#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "program/program_run.h"

namespace qx::host::engine::testing {

struct PlayedRun {
  qx::host::testing::ProgramRun run;
  std::vector<nlohmann::json> log;  // one line per entry, then one per test's status (not the run's own)
};

// `qxhost run TESTS... --browser BROWSER --engine ENGINE --log LOG`, with `more` arguments after;
// the real browser's calls get a minute each.
PlayedRun PlayTests(const std::vector<std::filesystem::path> &tests, const std::string &browser,
                    const std::string &engine, const std::filesystem::path &log,
                    const std::vector<std::string> &more = {});

// A run's log as two engines' runs compare it: "test|kind|text|additional
// text|tested object" for an entry, "test|status" for a test's end, entries
// whose text starts with `ignored` (when given) left out.
struct ComparableLog {
  std::vector<std::string> lines;
  std::vector<std::string> statuses;  // the lines that end a test
  int errorsWithoutPicture = 0;
};
ComparableLog Comparable(const PlayedRun &played, const std::string &ignored = {});

// A folder of the system's temporary folder for this test program, removed with it.
class WorkFolder {
 public:
  explicit WorkFolder(const std::string &name);
  ~WorkFolder();
  const std::filesystem::path &Path() const { return path_; }
  // Writes a file into the folder and answers its path.
  std::filesystem::path Write(const std::string &name, const std::string &text) const;

 private:
  std::filesystem::path path_;
};

}  // namespace qx::host::engine::testing
