/*
 * Tests the files and the product folder that a run depends on and turns each fault into a refusal
 * with advice. Input files share one check of kind, size and permission, while outputs are judged
 * by their folder and by the file if it is there already. Nothing is created or changed by the
 * file checks. Where trying is the only proof, the real loader is run and its result dropped, as
 * for settings and library.
 */
#include "host/program/run_checks.h"

#include <unistd.h>

#include "host/host.h"
#include "host/options/settings_file.h"
#include "host/program/host_setup.h"

namespace qx::host::program {
namespace {

namespace fs = std::filesystem;

// Far more than any test, far less than what would wear out the machine.
constexpr std::uintmax_t kLargestScript = 16u << 20;
// 16 << 20 is 16777216 bytes; a file of just that size still passes, and the message shifts back
// to say 16 MiB.
constexpr std::uintmax_t kLargestSettings = 16u << 20;

// Why the file cannot be read as a whole, or an empty text.
std::string ReadableFault(const fs::path &file, std::uintmax_t largest) {
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  if (!fs::exists(status)) return "there is no such file";
  if (fs::is_directory(status)) return "it is a folder, not a file";
  // Reading a pipe could block and a device may never end, so both are turned away before anything
  // is opened.
  if (!fs::is_regular_file(status)) return "it is not a regular file (a device, a pipe or a socket)";
  if (fs::file_size(file, error) > largest)
    return "it is larger than " + std::to_string(largest >> 20) + " MiB";
  if (access(file.c_str(), R_OK) != 0) return "it may not be read";
  return {};
}

}  // namespace

void CheckSettingsFile(const fs::path &file) {
  if (const std::string fault = ReadableFault(file, kLargestSettings); !fault.empty())
    throw RunRefused("settings: cannot read " + file.string() + ": " + fault +
                     "; --settings names a JSON file of options (see \"Running tests\" in the README)");
  // A throwaway store: loading into it makes the loader judge the options, and nothing is kept.
  OptionStore store;
  try {
    LoadSettingsFile(store, file);
  } catch (const SettingsError &error) {
    throw RunRefused(file.string() + ": " + error.what());
  }
}

void CheckOutputFile(const fs::path &file, const char *option) {
  // A bare name such as report.html has an empty parent path, which stands for the current folder.
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  std::error_code error;
  std::string fault;
  if (fs::is_directory(file, error))
    fault = "it is a folder";
  else if (!fs::is_directory(folder, error))
    fault = "the folder " + folder.string() + " does not exist";
  else if (access(folder.c_str(), W_OK | X_OK) != 0 ||
           (fs::exists(file, error) && access(file.c_str(), W_OK) != 0))
    fault = "it may not be written";
  if (!fault.empty())
    throw RunRefused(std::string(option) + ": cannot write " + file.string() + ": " + fault +
                     "; name a file in a folder that exists and may be written");
}

void CheckProductFolder() {
  Host host;
  PluginLibrary library(host);
  try {
    LoadLibrary(library);
  } catch (const std::runtime_error &error) {
    throw RunRefused(std::string(error.what()) +
                     "; the product folder is damaged: build or install it again (scripts/demo builds it)");
  }
  (void)library.Unload();
}

std::string ScriptFileFault(const fs::path &file) { return ReadableFault(file, kLargestScript); }

void CheckRun(const RunOptions &options) {
  // The first fault throws and ends the checks; loading the library, the heaviest step, comes
  // last.
  if (options.settings) CheckSettingsFile(*options.settings);
  if (options.log) CheckOutputFile(*options.log, "--log");
  if (options.report) CheckOutputFile(*options.report, "--report");
  if (options.junit) CheckOutputFile(*options.junit, "--junit");
  CheckProductFolder();
}

}  // namespace qx::host::program
