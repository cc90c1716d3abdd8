// What `run` checks before the first test plays, so that a run that cannot
// give a verdict for every test is refused at once with a message that says
// what to do (exit status 2), instead of after the suite has run.
#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>

#include "host/program/run_options.h"

namespace qx::host::program {

// A run refused before it started: its message is printed alone, without
// the usage.
class RunRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The settings file reads and every option in it is one the host takes.
void CheckSettingsFile(const std::filesystem::path &file);
// A file the run will write (`option` names it): its folder exists and may
// be written, and it is no folder itself.
void CheckOutputFile(const std::filesystem::path &file, const char *option);
// The library loads from the product folder.
void CheckProductFolder();
// The test file can be played: a regular file no larger than a script
// can be. Answers why not, or an empty text.
std::string ScriptFileFault(const std::filesystem::path &file);
// Everything above that the options name.
void CheckRun(const RunOptions &options);

}  // namespace qx::host::program
