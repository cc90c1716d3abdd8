#include "program_log.h"

#include <unistd.h>

#include <fstream>

namespace qx::host::engine::testing {

namespace fs = std::filesystem;

PlayedRun PlayTests(const std::vector<fs::path> &tests, const std::string &browser, const std::string &engine,
                    const fs::path &log, const std::vector<std::string> &more) {
  fs::remove(log);
  std::vector<std::string> arguments{"run"};
  for (const fs::path &test : tests) arguments.push_back(test.string());
  arguments.insert(arguments.end(), {"--browser", browser, "--engine", engine, "--log", log.string()});
  // A browser that starts on a loaded machine may take a while to answer its first calls.
  if (engine == "chromium") arguments.insert(arguments.end(), {"--browser-call-limit", "60"});
  arguments.insert(arguments.end(), more.begin(), more.end());
  PlayedRun played{qx::host::testing::RunProgram(QX_HOST_PROGRAM, arguments), {}};
  std::ifstream in(log);
  for (std::string text; std::getline(in, text);) played.log.push_back(nlohmann::json::parse(text));
  return played;
}

WorkFolder::WorkFolder(const std::string &name)
    : path_(fs::temp_directory_path() / ("qx-" + name + "-" + std::to_string(getpid()))) {
  fs::create_directories(path_);
}

WorkFolder::~WorkFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

fs::path WorkFolder::Write(const std::string &name, const std::string &text) const {
  std::ofstream(path_ / name, std::ios::binary) << text;
  return path_ / name;
}

}  // namespace qx::host::engine::testing
