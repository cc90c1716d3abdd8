/*
 * Runs the host program on a set of scripts, keeps the parsed log lines that belong to a test, and
 * turns them into comparable strings on request. Because the parsed lines are kept, one run can be
 * compared several times with different prefixes ignored. Scratch folders for scripts and logs
 * live as long as the object that made them.
 */
#include "program_log.h"

#include <unistd.h>

#include <fstream>

namespace qx::host::engine::testing {

namespace fs = std::filesystem;

PlayedRun PlayTests(const std::vector<fs::path> &tests, const std::string &browser, const std::string &engine,
                    const fs::path &log, const std::vector<std::string> &more) {
  // Runs may share a log path, so the old log goes first; otherwise a run that wrote none would be
  // credited with the lines of the one before.
  fs::remove(log);
  std::vector<std::string> arguments{"run"};
  for (const fs::path &test : tests) arguments.push_back(test.string());
  arguments.insert(arguments.end(), {"--browser", browser, "--engine", engine, "--log", log.string()});
  // A browser that starts on a loaded machine may take a while to answer its first calls.
  if (engine == "chromium") arguments.insert(arguments.end(), {"--browser-call-limit", "120"});
  arguments.insert(arguments.end(), more.begin(), more.end());
  // The program has to finish before its log is opened below.
  PlayedRun played{qx::host::testing::RunProgram(QX_HOST_PROGRAM, arguments), {}};
  std::ifstream in(log);
  for (std::string text; std::getline(in, text);) {
    nlohmann::json line = nlohmann::json::parse(text);
    if (line.contains("test")) played.log.push_back(std::move(line));  // not the run's own first and last
  }
  return played;
}

ComparableLog Comparable(const PlayedRun &played, const std::string &ignored) {
  ComparableLog comparable;
  for (const nlohmann::json &line : played.log) {
    const std::string test = fs::path(line.value("test", "")).filename().string();
    if (line.contains("status")) {
      comparable.lines.push_back(test + "|" + std::to_string(line["status"].get<int>()));
      // A status line goes into both lists, so the statuses can be counted without parsing the
      // strings again.
      comparable.statuses.push_back(comparable.lines.back());
      continue;
    }
    const std::string entry = line.value("text", "");
    if (!ignored.empty() && entry.rfind(ignored, 0) == 0) continue;
    // Missing fields become empty text and keep their separators, as in "test.js|message|2
    // Second||".
    comparable.lines.push_back(test + "|" + line.value("kind", "") + "|" + entry + "|" +
                               line.value("additionalText", "") + "|" + line.value("testedObject", ""));
    if (line.value("kind", "") == "error" && !line.contains("picture")) ++comparable.errorsWithoutPicture;
  }
  return comparable;
}

// The process id keeps test programs that run at the same time apart.
WorkFolder::WorkFolder(const std::string &name)
    : path_(fs::temp_directory_path() / ("qx-" + name + "-" + std::to_string(getpid()))) {
  fs::create_directories(path_);
}

// The error code overload is used because an exception leaving a destructor would end the program.
WorkFolder::~WorkFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

fs::path WorkFolder::Write(const std::string &name, const std::string &text) const {
  // The temporary stream closes at the end of this statement, so the file is written out before
  // its path is returned.
  std::ofstream(path_ / name, std::ios::binary) << text;
  return path_ / name;
}

}  // namespace qx::host::engine::testing
