/*
 * Runs the host program on a set of scripts and flattens the JSON log it writes into plain strings
 * that two runs can be compared by. The number of separators in a string is what tells a test's
 * end from an entry, so the code that builds the strings and the code that filters them must keep
 * to the same format.
 */
#include "played_entries.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "program/program_run.h"

namespace qx::host::engine::testing {

namespace fs = std::filesystem;
using nlohmann::json;

PlayedEntries PlayTests(const std::vector<std::string> &tests, const std::string &browser,
                        const std::string &engine, const fs::path &log, const std::string &ignored) {
  std::vector<std::string> arguments{"run"};
  arguments.insert(arguments.end(), tests.begin(), tests.end());
  // A browser on a loaded machine may take many seconds to answer a call; how
  // long it may take is not what a comparison checks.
  arguments.insert(arguments.end(), {"--browser", browser, "--engine", engine, "--jobs", "4",
                                     "--browser-call-limit", "120", "--log", log.string()});
  const qx::host::testing::ProgramRun run = qx::host::testing::RunProgram(QX_HOST_PROGRAM, arguments);
  PlayedEntries entries;
  entries.status = run.status;
  entries.output = run.output;
  std::ifstream in(log);
  for (std::string text; std::getline(in, text);) {
    const json line = json::parse(text);
    const std::string test = fs::path(line.value("test", "")).filename().string();
    // A line with a status ends a test and becomes the short form, such as "a.js|0". It is handled
    // first, so the prefix to ignore never applies to it.
    if (line.contains("status")) {
      entries.lines.push_back(test + "|" + std::to_string(line["status"].get<int>()));
      continue;
    }
    const std::string entry = line.value("text", "");
    // Skipping here also keeps an ignored error out of the count of errors without a picture.
    if (!ignored.empty() && entry.find(ignored) == 0) continue;
    entries.lines.push_back(test + "|" + line.value("kind", "") + "|" + entry + "|" +
                            line.value("additionalText", ""));
    if (line.value("kind", "") == "error" && !line.contains("picture")) ++entries.errorsWithoutPicture;
  }
  return entries;
}

// An entry has at least three separators even when its fields are empty, so exactly one marks a
// status line.
std::vector<std::string> StatusLines(const PlayedEntries &entries) {
  std::vector<std::string> found;
  for (const std::string &line : entries.lines)
    if (std::count(line.begin(), line.end(), '|') == 1) found.push_back(line);
  return found;
}

}  // namespace qx::host::engine::testing
