// A browser killed or frozen in the middle of a test ends the run: exit
// status 1, a message that says so, within the time limit of one call, and
// no process of the browser left behind; nor is one left when the run stops
// a test that outlives its limit (the test's process killed, its browser's
// guardian told by its parent's death).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "chromium_test.h"

namespace qx::host::engine::testing {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

pid_t ParentOf(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("PPid:", 0) == 0) return std::stoi(line.substr(5));
  return 0;
}

// The browser's first process below `ancestor`, or 0.
pid_t BrowserBelow(pid_t ancestor) {
  for (const auto &entry : fs::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const pid_t pid = std::stoi(name);
    std::error_code error;
    if (fs::read_symlink(entry.path() / "exe", error) != chromium::BrowserProcess::ProgramPath()) continue;
    for (pid_t up = ParentOf(pid); up > 1; up = ParentOf(up))
      if (up == ancestor) return pid;
  }
  return 0;
}

bool GroupLives(pid_t group) {
  for (const auto &entry : fs::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") == std::string::npos && getpgid(std::stoi(name)) == group)
      return true;
  }
  return false;
}

struct Ending {
  int status = -1;
  std::string output;
  double seconds = 0;
  bool groupEnded = false;
};

// Runs the long test with a call limit of `callLimit` and a run limit of
// `runLimit`, and does `harm` to the browser's process half a second after it
// runs (0: none): long before a call could have run out of its time.
Ending RunAndHarm(int harm, const char *callLimit, const char *runLimit = "600") {
  const fs::path output =
      fs::temp_directory_path() / ("qx-lost-browser-" + std::to_string(getpid()) + ".out");
  const std::string test = std::string(QX_FIXTURES) + "/long_test.js";
  const pid_t run = fork();
  if (run == 0) {
    FILE *out = std::fopen(output.c_str(), "wb");
    dup2(fileno(out), STDOUT_FILENO);
    dup2(fileno(out), STDERR_FILENO);
    execl(QX_HOST_PROGRAM, QX_HOST_PROGRAM, "run", test.c_str(), "--engine", "chromium",
          "--browser-call-limit", callLimit, "--time-limit", runLimit, nullptr);
    _exit(127);
  }
  Ending ending;
  pid_t browser = 0;
  // A minute for the browser to start on a loaded machine.
  for (int i = 0; i < 1200 && !browser; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    browser = BrowserBelow(run);
  }
  EXPECT_NE(0, browser) << "the browser did not start";
  const pid_t group = browser ? getpgid(browser) : 0;
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the test is reading the page
  const auto harmed = Clock::now();
  if (browser && harm) kill(browser, harm);
  int status = 0;
  waitpid(run, &status, 0);
  ending.seconds = std::chrono::duration<double>(Clock::now() - harmed).count();
  ending.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::ifstream in(output);
  ending.output.assign(std::istreambuf_iterator<char>(in), {});
  fs::remove(output);
  for (int i = 0; i < 400 && group > 0 && GroupLives(group); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ending.groupEnded = group > 0 && !GroupLives(group);
  return ending;
}

TEST(LostBrowserTest, AKilledOrFrozenBrowserEndsTheRun) {
  // Which call a frozen browser leaves unanswered depends on how far a
  // loaded machine got: the page's load or its reads.
  struct Case {
    int harm;
    const char *message;
  };
  // Which call a frozen browser leaves unanswered depends on how far the test
  // had come on a loaded machine: any call, within the limit.
  for (const Case &c : {Case{SIGKILL, "The browser closed its connection"},
                        Case{SIGSTOP, " within 10000 ms"}}) {
    const Ending ending = RunAndHarm(c.harm, "10");
    EXPECT_EQ(1, ending.status) << ending.output;
    EXPECT_NE(std::string::npos, ending.output.find("The browser was lost.")) << ending.output;
    EXPECT_NE(std::string::npos, ending.output.find(c.message)) << ending.output;
    EXPECT_LT(ending.seconds, 120.0) << "a call's limit is 10 s, the run's 600 s";
    EXPECT_TRUE(ending.groupEnded) << "a process of the browser was left behind";
  }
}

TEST(LostBrowserTest, ATestStoppedAtTheRunsLimitTakesItsBrowserWithIt) {
  // Long enough for the browser to start on a loaded machine; the test reads for 30 s.
  const Ending ending = RunAndHarm(0, "120", "20");
  EXPECT_EQ(2, ending.status) << ending.output;
  EXPECT_NE(std::string::npos, ending.output.find("did not end within the run's limit of 20 s"))
      << ending.output;
  EXPECT_TRUE(ending.groupEnded) << "a process of the browser was left behind";
}

}  // namespace
}  // namespace qx::host::engine::testing
