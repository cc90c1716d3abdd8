/*
 * Runs host programs as child processes by fork and exec, and reads back what they leave in files.
 * A run to the end and a started one differ in where the child's output goes, a pipe or a file,
 * but share the step that execs the program and the one that turns a wait status into a number.
 * Trouble in the child before the program runs can show only as an exit status: 125 for the
 * set-up, 127 for the exec. The log readers build on each other, from text to parsed lines to
 * entries.
 */
#include "host_runs.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

namespace qx::host::testing {
namespace {

namespace fs = std::filesystem;

// A program that exits with 3 gives 3; one ended by SIGKILL, signal 9, gives 137, as a shell
// reports it.
int StatusOf(int waitStatus) {
  return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
}

// In the child: into the folder, the environment set, then the program.
[[noreturn]] void Exec(const fs::path &folder, const HostCall &call) {
  // _exit, since a plain exit would run the exit handlers and flush the stdio buffers copied from
  // the test process.
  if (chdir(folder.c_str()) != 0) _exit(125);
  for (const auto &[name, value] : call.environment) setenv(name.c_str(), value.c_str(), 1);
  // After the loop, so that neither the test's own environment nor the call's can pass this
  // variable on.
  unsetenv("Quorvix10_Product_Path");
  std::vector<std::string> words = call.wrapper;
  words.push_back(call.program.empty() ? std::string(QX_HOST_PROGRAM) : call.program);
  words.insert(words.end(), call.arguments.begin(), call.arguments.end());
  // The pointers lead into the strings of `words`, which must not change from here until the exec.
  std::vector<char *> argv;
  for (auto &word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  _exit(127);
}

}  // namespace

WorkFolder::WorkFolder() {
  const auto *test = ::testing::UnitTest::GetInstance()->current_test_info();
  // Test name and process id keep tests run side by side apart. A second folder made in the same
  // test would have the same path and empty the first.
  path_ = fs::path(::testing::TempDir()) /
          ("qxhost-runs-" + std::string(test ? test->name() : "test") + "-" + std::to_string(getpid()));
  fs::remove_all(path_);
  fs::create_directories(path_);
}

WorkFolder::~WorkFolder() {
  // With an error code the removal does not throw, which in a destructor would end the test
  // program.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

fs::path WorkFolder::Write(const std::string &name, const std::string &text) const {
  const fs::path file = path_ / name;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

fs::path WorkFolder::Fixture(const std::string &fixture, const std::string &name) const {
  return Write(name.empty() ? fixture : name, ReadFile(fs::path(QX_RUN_FIXTURES) / fixture));
}

HostRun RunHost(const fs::path &folder, const HostCall &call) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("no process");
  if (child == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    dup2(pipeEnds[1], STDERR_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    Exec(folder, call);
  }
  // The parent's copy of the write end has to go, or the read below would never see the end of the
  // output.
  close(pipeEnds[1]);
  HostRun run{-1, {}};
  char buffer[4096];
  // Read before waiting: a child that fills the pipe blocks until someone reads, so waiting first
  // could hang both.
  for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) run.output.append(buffer, got);
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  run.status = StatusOf(status);
  return run;
}

StartedHost::StartedHost(const fs::path &folder, const HostCall &call, const fs::path &output) {
  process_ = fork();
  if (process_ < 0) throw std::runtime_error("no process");
  if (process_ == 0) {
    // Opened before Exec changes folder, so a relative path counts from the test's folder. Both
    // streams share one file offset and do not overwrite each other.
    FILE *out = std::fopen(output.c_str(), "wb");
    if (!out) _exit(125);
    dup2(fileno(out), STDOUT_FILENO);
    dup2(fileno(out), STDERR_FILENO);
    Exec(folder, call);
  }
}

StartedHost::~StartedHost() {
  // Once waited for, the process id may belong to another process and must not be killed.
  if (waited_) return;
  kill(process_, SIGKILL);
  Wait();
}

void StartedHost::Signal(int signal) const { kill(process_, signal); }

int StartedHost::Wait() {
  int status = 0;
  waitpid(process_, &status, 0);
  waited_ = true;
  return StatusOf(status);
}

std::string ReadFile(const fs::path &file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<nlohmann::ordered_json> LogLines(const fs::path &log) {
  std::vector<nlohmann::ordered_json> lines;
  std::istringstream in(ReadFile(log));
  // With exceptions off, a line that does not parse becomes a discarded value and keeps its place;
  // LogEntries drops it, as it is no object.
  for (std::string line; std::getline(in, line);)
    lines.push_back(nlohmann::ordered_json::parse(line, nullptr, false));
  return lines;
}

std::vector<nlohmann::ordered_json> LogEntries(const fs::path &log) {
  std::vector<nlohmann::ordered_json> entries;
  for (auto &line : LogLines(log))
    if (line.is_object() && line.contains("kind")) entries.push_back(std::move(line));
  return entries;
}

// 6000 looks 10 ms apart make at least a minute. A file not there yet reads as empty, so the wait
// may begin before the host creates it.
bool AwaitText(const fs::path &file, const std::string &text) {
  // Real time: the host and its test process run beside this one.
  for (int i = 0; i < 6000; ++i) {
    if (ReadFile(file).find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

}  // namespace qx::host::testing
