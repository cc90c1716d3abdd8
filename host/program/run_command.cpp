#include "host/program/run_command.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "host/program/report_command.h"

namespace qx::host::program {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct TestRun {
  std::string test;
  fs::path journal;
  fs::path output;  // where the test's terminal output goes when it is not the terminal
  pid_t process = -1;
  Clock::time_point deadline;
  bool done = false;
  bool printed = false;
};

class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "qxhost-run-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path &Path() const { return path_; }

 private:
  fs::path path_;
};

std::vector<std::string> PlayArguments(const RunOptions &options, const TestRun &run) {
  std::vector<std::string> arguments{
      "play", run.test, "--journal", run.journal.string(), "--browser", options.browser.name};
  if (options.settings) arguments.insert(arguments.end(), {"--settings", options.settings->string()});
  if (options.realTime) arguments.push_back("--real-time");
  if (options.engine == EngineKind::kChromium)
    arguments.insert(arguments.end(), {"--engine", "chromium", "--browser-call-limit",
                                       std::to_string(options.browserCallLimitSeconds)});
  return arguments;
}

pid_t Start(const RunOptions &options, const TestRun &run, bool toTerminal) {
  const std::vector<std::string> arguments = PlayArguments(options, run);
  std::vector<char *> argv{const_cast<char *>("qxhost")};
  for (const auto &argument : arguments) argv.push_back(const_cast<char *>(argument.c_str()));
  argv.push_back(nullptr);
  const std::string output = run.output.string();
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start a test process");
  if (child == 0) {
    if (!toTerminal) {
      FILE *out = std::fopen(output.c_str(), "wb");
      if (!out || dup2(fileno(out), STDOUT_FILENO) < 0) _exit(2);
    }
    execv("/proc/self/exe", argv.data());
    _exit(127);
  }
  return child;
}

// A test that did not end by itself gets an error entry that says why, and
// the status of a script error.
void EndAbruptly(const TestRun &run, const std::string &why, bool toTerminal) {
  std::ofstream journal(run.journal, std::ios::app | std::ios::binary);
  const nlohmann::ordered_json entry = {
      {"test", run.test},     {"time", 0},         {"kind", "error"},   {"text", why},
      {"additionalText", ""}, {"format", "plain"}, {"priority", 300},   {"folder", -1},
      {"file", run.test},     {"line", 0},         {"testedObject", ""}};
  journal << entry.dump() << '\n' << nlohmann::ordered_json{{"test", run.test}, {"status", 2}}.dump() << '\n';
  std::FILE *out = toTerminal ? stdout : std::fopen(run.output.string().c_str(), "ab");
  if (out) std::fprintf(out, "%s: %s\n", run.test.c_str(), why.c_str());
  if (out && out != stdout) std::fclose(out);
}

void Finish(TestRun &run, int waitStatus, bool toTerminal) {
  run.done = true;
  if (WIFEXITED(waitStatus) && WEXITSTATUS(waitStatus) <= 2) return;
  const std::string why =
      WIFSIGNALED(waitStatus)
          ? "The test process ended by signal " + std::to_string(WTERMSIG(waitStatus)) + "."
          : "The test process failed with exit status " + std::to_string(WEXITSTATUS(waitStatus)) +
                (WEXITSTATUS(waitStatus) == 127 ? " (it could not be started)." : ".");
  EndAbruptly(run, why, toTerminal);
}

void PrintOutput(TestRun &run) {
  std::ifstream in(run.output, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::fwrite(text.data(), 1, text.size(), stdout);
  run.printed = true;
}

}  // namespace

int RunTests(const RunOptions &options) {
  const std::vector<std::string> tests = ShardTests(options.tests, options.shard);
  if (options.tests.empty()) throw UsageError("run takes at least one test file");
  TemporaryFolder folder;
  std::vector<TestRun> runs;
  for (size_t i = 0; i < tests.size(); ++i)
    runs.push_back({tests[i],
                    folder.Path() / ("test" + std::to_string(i) + ".jsonl"),
                    folder.Path() / ("test" + std::to_string(i) + ".out"),
                    -1,
                    {},
                    false,
                    false});
  const bool toTerminal = options.jobs == 1;
  const auto limit = std::chrono::seconds(options.timeLimitSeconds);

  size_t next = 0, running = 0, nextToPrint = 0;
  while (nextToPrint < runs.size()) {
    while (running < static_cast<size_t>(options.jobs) && next < runs.size()) {
      TestRun &run = runs[next++];
      run.deadline = Clock::now() + limit;
      run.process = Start(options, run, toTerminal);
      ++running;
    }
    bool changed = false;
    for (auto &run : runs) {
      if (run.process < 0 || run.done) continue;
      int status = 0;
      if (waitpid(run.process, &status, WNOHANG) == run.process) {
        Finish(run, status, toTerminal);
        --running;
        changed = true;
      } else if (Clock::now() >= run.deadline) {
        kill(run.process, SIGKILL);
        waitpid(run.process, &status, 0);
        run.done = true;
        EndAbruptly(run,
                    "The test was stopped: it did not end within the run's limit of " +
                        std::to_string(options.timeLimitSeconds) + " s of wall-clock time.",
                    toTerminal);
        --running;
        changed = true;
      }
    }
    while (nextToPrint < runs.size() && runs[nextToPrint].done) {
      if (!toTerminal) PrintOutput(runs[nextToPrint]);
      ++nextToPrint;
    }
    if (!changed) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }

  std::vector<fs::path> journals;
  for (const auto &run : runs)
    if (fs::exists(run.journal)) journals.push_back(run.journal);
  const std::vector<report::TestLog> logs = report::ReadRunLogs(journals);
  std::printf("\n");
  for (const auto &log : logs)
    std::printf("%-6s %s\n",
                log.status == 0   ? "passed"
                : log.status == 1 ? "FAILED"
                                  : "ERROR",
                log.test.c_str());
  return WriteRunOutputs(logs, options.log, options.report);
}

}  // namespace qx::host::program
