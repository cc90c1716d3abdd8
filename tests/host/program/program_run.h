// The host program run as a user runs it, with stdout and stderr into one
// pipe, so that the order of their lines is the order a user sees.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace qx::host::testing {

struct ProgramRun {
  unsigned startError;  // why the system could not start the program; 0 when it did
  int status;           // the exit status; 128 and the signal for a program killed by one
  std::string output;   // stdout and stderr as they came, line ends as "\n"
};

// A file of the build tree, named by its POSIX path, as this program names it.
std::filesystem::path BuildTreePath(const char *path);

// Runs the program without the product-path variable in its environment.
ProgramRun RunProgram(const std::filesystem::path &program, const std::vector<std::string> &arguments);

}  // namespace qx::host::testing
