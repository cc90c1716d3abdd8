/*
 * Plays the tests of a shard in child processes and gathers their journals into one run. A single
 * loop starts children up to the job limit, polls them for their end or their deadline, and shows
 * results in the tests' order, whatever order they end in. Each child writes to its own journal in
 * a temporary folder, which the recorder follows or takes whole. An interruption breaks the loop,
 * stops the children still running and marks the run, after which the summary and reports are
 * still written.
 */
#include "host/program/run_command.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "host/program/entry_printer.h"
#include "host/program/interruption.h"
#include "host/program/play_command.h"
#include "host/program/report_command.h"
#include "host/program/run_checks.h"
#include "host/program/run_recorder.h"
#include "host/program/test_files.h"
#include "host/program/test_process.h"
#include "qxcom/utf8.h"

namespace qx::host::program {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// One test's way through the run: not started while process is -1, then running, then done. It may
// be done long before it is shown, when an earlier test is still playing.
struct TestRun {
  std::string file;  // as named
  std::string test;  // as shown and logged: the name as UTF-8
  fs::path journal;
  fs::path output;  // where the test's terminal output goes when it is not the terminal
  pid_t process = -1;
  Clock::time_point deadline;
  bool done = false;
  // Null at first. For a test that ends before its turn it holds the reason as a plain string,
  // until the recorder's answer replaces it.
  nlohmann::ordered_json endEntry;  // the host's entry for a test that did not end by itself
};

// Owns the folder with the journals and captured output and removes it with all its contents; a
// copy would remove it twice, so copying is barred.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "qxhost-run-XXXXXX").string();
    // mkdtemp replaces the X's in place, so afterwards the pattern is the folder's real name.
    if (!mkdtemp(pattern.data()))
      throw RunRefused("cannot make a temporary folder in " + fs::temp_directory_path().string());
    path_ = pattern;
  }
  ~TemporaryFolder() {
    // Errors are swallowed, because an exception must not leave a destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder &) = delete;
  TemporaryFolder &operator=(const TemporaryFolder &) = delete;
  const fs::path &Path() const { return path_; }

 private:
  fs::path path_;
};

// The child reads this line with the same option reader, so the spellings here must match those in
// ReadRunOptions. The memory limit goes only to the built-in engine and the call limit only to
// Chromium.
std::vector<std::string> PlayArguments(const RunOptions &options, const TestRun &run) {
  std::vector<std::string> arguments{
      "play", run.file, "--journal", run.journal.string(), "--browser", options.browser.name};
  if (options.settings) arguments.insert(arguments.end(), {"--settings", options.settings->string()});
  if (options.realTime) arguments.push_back("--real-time");
  if (options.engine == EngineKind::kChromium)
    arguments.insert(arguments.end(), {"--engine", "chromium", "--browser-call-limit",
                                       std::to_string(options.browserCallLimitSeconds)});
  else
    arguments.insert(arguments.end(), {"--memory-limit", std::to_string(options.memoryLimitMiB)});
  return arguments;
}

pid_t Start(const RunOptions &options, const TestRun &run, bool toTerminal) {
  TestProcessStart start{PlayArguments(options, run), std::nullopt, std::nullopt};
  // Without an output file the child writes to the terminal itself.
  if (!toTerminal) start.output = run.output;
  // The real browser reserves more address space than any limit would let it.
  if (options.engine == EngineKind::kBuiltin) start.memoryLimitMiB = options.memoryLimitMiB;
  return StartTestProcess(start);
}

// How a test's process ended, for a test whose journal has no end.
std::string EndText(int waitStatus, const RunOptions &options) {
  if (WIFSIGNALED(waitStatus))
    return "The test process ended by signal " + std::to_string(WTERMSIG(waitStatus)) +
           " before it wrote the test's result.";
  // Without WUNTRACED, waitpid reports only exits and deaths by signal, so what is left here is an
  // exit with a valid status.
  const int code = WEXITSTATUS(waitStatus);
  std::string text = "The test process ended with exit status " + std::to_string(code) +
                     " before it wrote the test's result";
  if (code == kJournalUnwritable)
    text += ": its journal could not be written (is the temporary folder full?)";
  if (code == kOutOfMemory)
    text += ": it ran past its memory limit of " + std::to_string(options.memoryLimitMiB) +
            " MiB (--memory-limit)";
  if (code == 126 || code == 127) text += ": it could not be started";
  return text + ".";
}

void PrintOutput(const TestRun &run) {
  // If the file cannot be opened the text is empty and nothing is printed.
  std::ifstream in(run.output, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::fwrite(text.data(), 1, text.size(), stdout);
}

void PrintSummary(const report::RunSection &run) {
  std::printf("\n");
  for (const auto &test : run.tests)
    std::printf("%-6s %s\n",
                test.status == 0   ? "passed"
                : test.status == 1 ? "FAILED"
                                   : "ERROR",
                test.test.c_str());
  if (run.end == report::RunEnd::kInterrupted) std::printf("the run was interrupted\n");
}

class Runner {
 public:
  Runner(const RunOptions &options, const std::vector<std::string> &tests, const fs::path &folder)
      : options_(options),
        toTerminal_(options.jobs == 1),
        recorder_({options.browser.name, options.engine == EngineKind::kChromium ? "chromium" : "builtin",
                   std::to_string(options.shard.index) + "/" + std::to_string(options.shard.count)},
                  options.log) {
    // Files are numbered by position, so a/x.js and b/x.js do not collide: they get test0.jsonl
    // and test1.jsonl. The list is filled only here, which keeps references to its elements valid
    // during the run.
    for (size_t i = 0; i < tests.size(); ++i)
      runs_.push_back({tests[i],
                       qx::com::ToUtf8(qx::com::FromUtf8(tests[i])),
                       folder / ("test" + std::to_string(i) + ".jsonl"),
                       folder / ("test" + std::to_string(i) + ".out"),
                       -1,
                       {},
                       false,
                       nullptr});
  }

  void Play() {
    const auto limit = std::chrono::seconds(options_.timeLimitSeconds);
    // Counts tests shown, not tests ended, so the loop goes on until the last one has been
    // printed.
    while (shown_ < runs_.size() && !Interruption()) {
      // With two jobs and three tests, the first two start at once and the third on the pass after
      // either has ended.
      while (running_ < static_cast<size_t>(options_.jobs) && next_ < runs_.size()) {
        TestRun &run = runs_[next_++];
        // Taken from the steady clock, so setting the system time does not move the limit.
        run.deadline = Clock::now() + limit;
        run.process = Start(options_, run, toTerminal_);
        ++running_;
      }
      bool changed = false;
      for (auto &run : runs_) {
        if (run.process < 0 || run.done) continue;
        int status = 0;
        // WNOHANG only asks, so one slow child does not hold up the others. This is tried before
        // the deadline, so a test already ended is not reported as stopped.
        if (waitpid(run.process, &status, WNOHANG) == run.process) {
          End(run, EndText(status, options_));
          changed = true;
        } else if (Clock::now() >= run.deadline) {
          (void)StopTestProcess(run.process);
          End(run, "The test was stopped: it did not end within the run's limit of " +
                       std::to_string(options_.timeLimitSeconds) + " s of wall-clock time.");
          changed = true;
        }
      }
      Show();
      // Sleeps only when no test ended, so a freed place is filled without delay.
      if (!changed) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Must come before the run is closed, so that the stopped tests are still recorded in it.
    if (const int signal = Interruption()) Interrupt(signal);
    recorder_.EndRun(Interruption() ? report::RunEnd::kInterrupted : report::RunEnd::kComplete);
  }

  const report::RunSection &Run() const { return recorder_.Run(); }

 private:
  // Frees the job's place and settles the end of the test on show; for any other test only the
  // reason is kept, for Show to hand to the recorder later.
  void End(TestRun &run, const std::string &why) {
    run.done = true;
    --running_;
    // The test shown has its journal followed; the others are taken whole
    // when their turn comes.
    if (&run == &runs_[shown_])
      run.endEntry = recorder_.Finish(run.test, run.journal, why);
    else
      run.endEntry = nlohmann::ordered_json(why);
  }

  // The tests in order: the one being shown followed as it goes, each
  // printed and taken whole once those before it are.
  void Show() {
    // Goes on through all finished tests in a row: if the second ended while the first was
    // playing, both are printed in the same call once the first ends.
    while (shown_ < runs_.size()) {
      TestRun &run = runs_[shown_];
      // Tests start in order, so none after this one has started either.
      if (run.process < 0) return;
      if (!run.done) {
        recorder_.Follow(run.test, run.journal);
        return;
      }
      if (run.endEntry.is_string())
        run.endEntry = recorder_.Finish(run.test, run.journal, run.endEntry.get<std::string>());
      if (!toTerminal_) PrintOutput(run);
      if (!run.endEntry.is_null()) PrintEntry(stdout, run.endEntry);
      ++shown_;
    }
  }

  // Every test still running is stopped and marked so; those not started
  // are not played.
  void Interrupt(int signal) {
    // Stops every running child first; the call to Show below then prints them in order and halts
    // at the first test never started.
    for (auto &run : runs_) {
      if (run.process < 0 || run.done) continue;
      (void)StopTestProcess(run.process);
      End(run, std::string("The test was stopped: the run was interrupted by ") + SignalName(signal) + ".");
    }
    Show();
  }

  const RunOptions &options_;
  const bool toTerminal_;
  RunRecorder recorder_;
  std::vector<TestRun> runs_;
  size_t next_ = 0, running_ = 0, shown_ = 0;
};

}  // namespace

int RunTests(const RunOptions &options) {
  const std::vector<std::string> tests =
      ShardTests(FindTestFiles(options.tests, options.grep), options.shard);
  if (tests.empty())
    throw UsageError("shard " + std::to_string(options.shard.index) + "/" +
                     std::to_string(options.shard.count) +
                     " has no test file: there are fewer files than shards");
  CheckRun(options);
  // Signals are caught before the temporary folder is made, so that an interruption does not end
  // the process with the folder left behind.
  CatchInterruptions();
  // Declared before the runner, so that it outlives it.
  TemporaryFolder folder;
  Runner runner(options, tests, folder.Path());
  runner.Play();
  PrintSummary(runner.Run());
  const int status = WriteRunOutputs({runner.Run()}, std::nullopt, options.report, options.junit);
  PrintCountLine({runner.Run()});
  // An interrupted run answers 2 even if every test that was played passed.
  return std::max(status, Interruption() ? 2 : 0);
}

}  // namespace qx::host::program
