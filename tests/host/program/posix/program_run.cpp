/*
 * Starts a program with posix_spawn, its stdout and stderr joined in one pipe, and returns what it
 * printed and how it ended. The parent reads the pipe to its end before it waits, so a child that
 * prints a lot does not block on a full pipe. A failed start returns early with the error, status
 * -1 and no output.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "program/program_run.h"

namespace qx::host::testing {

std::filesystem::path BuildTreePath(const char *path) { return path; }

ProgramRun RunProgram(const std::filesystem::path &program, const std::vector<std::string> &arguments) {
  ::unsetenv("Quorvix10_Product_Path");
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
  std::vector<std::string> words{program.string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char *> argv;
  // These pointers lead into words, which must not change until the spawn is done.
  for (auto &word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  ProgramRun run{static_cast<unsigned>(spawned), -1, {}};
  char buffer[4096];
  // The end of the output is seen only once every write end is closed, the parent's own included.
  for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) run.output.append(buffer, got);
  ::close(pipeEnds[0]);
  if (spawned != 0) return run;
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child killed by signal 11 gives 139.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

}  // namespace qx::host::testing
