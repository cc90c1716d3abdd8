// What a one-line test costs as a process of its own: `qxhost play` of a
// test that opens the shop and clicks a check box, its whole life from the
// spawn to the exit, against spawning a program that does nothing
// (/bin/true) in the same run; and the same test through `qxhost run`,
// which starts the play process for it.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "call_cases.h"

extern char **environ;

namespace {

using callbench::CallLoop;

const std::filesystem::path kFolder = std::filesystem::path(QX_BENCH_PAGES) / "process_start";

std::filesystem::path OneLineTest() {
  std::filesystem::create_directories(kFolder);
  std::filesystem::copy_file(QX_SHOP, kFolder / "shop.html",
                             std::filesystem::copy_options::overwrite_existing);
  const std::filesystem::path test = kFolder / "one_line.js";
  std::ofstream(test) << "host.browser().open(\"shop.html\").find(\"#gift\").ClickChecked(true);\n";
  return test;
}

// Spawns the program with its output to /dev/null and waits for its end.
void RunProgram(const std::vector<std::string> &arguments) {
  std::vector<char *> argv;
  for (const auto &argument : arguments) argv.push_back(const_cast<char *>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  int status = 0;
  if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0 ||
      waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    std::fprintf(stderr, "%s did not run to a clean end\n", argv[0]);
  posix_spawn_file_actions_destroy(&actions);
}

void Nothing(CallLoop &loop) {
  loop.Run([] { RunProgram({"/bin/true"}); });
}

void Play(CallLoop &loop) {
  const std::string test = OneLineTest().string(), journal = (kFolder / "journal.jsonl").string();
  loop.Run([&] { RunProgram({QX_HOST, "play", test, "--journal", journal, "--browser", "chrome"}); });
}

void Run(CallLoop &loop) {
  const std::string test = OneLineTest().string();
  loop.Run([&] { RunProgram({QX_HOST, "run", test}); });
}

}  // namespace

std::vector<callbench::CallCase> callbench::CallCases() {
  return {{"Spawn/bin-true", Nothing}, {"Play/one-line", Play}, {"Run/one-line", Run}};
}

void callbench::ReportTimings(const Timings &timings) { PrintRatios(timings, "Spawn/bin-true"); }
