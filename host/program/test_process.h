// A test's process (`qxhost play`): started in a process group of its own,
// which ends with the host, its output into a file unless it goes to the
// terminal, and, over the built-in engine, no more address space than the
// run's memory limit; stopped with every process of its group.
#pragma once
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qx::host::program {

struct TestProcessStart {
  std::vector<std::string> arguments;           // after the program's name
  std::optional<std::filesystem::path> output;  // none: the terminal
  std::optional<long> memoryLimitMiB;
};

// Throws std::runtime_error when no process can be made.
pid_t StartTestProcess(const TestProcessStart &start);
// Kills the process and its group, and waits for it; answers its wait status.
int StopTestProcess(pid_t process);

}  // namespace qx::host::program
