// The tasks people time a browser tool by, on the shop page with no delay
// between events: ours through `--engine chromium` (the library's test
// objects over headless Chromium) against Puppeteer driving the same
// headless shell, both on the real clock, each task's ratio to Puppeteer's
// of the same repetition. At the end it prints the DevTools commands each
// side sent per task. Puppeteer is installed on the first run by the
// benchmark's set-up script into the build tree (it needs the npm registry
// once); its browser, like ours, runs with no network.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench_world.h"
#include "call_cases.h"
#include "host/engine/chromium/chromium_engine.h"

extern char **environ;

namespace {

using benchworld::BenchWorld;
using benchworld::CallMethod;
using callbench::CallLoop;
using qx::com::Variant;

constexpr const char *kTasks[] = {"find", "select", "click-item", "check"};

// Commands sent and tasks done, per case, over every run of the case.
struct Count {
  long commands = 0;
  long tasks = 0;
};
std::map<std::string, Count> counts;

// Puppeteer in a Node process of its own, a task per line.
class Puppeteer {
 public:
  Puppeteer() {
    if (std::system("'" QX_PUPPETEER_SETUP "' '" QX_PUPPETEER_MODULES "'") != 0)
      throw std::runtime_error("puppeteer-core cannot be installed");
    int toNode[2], fromNode[2];
    if (pipe(toNode) != 0 || pipe(fromNode) != 0) throw std::runtime_error("no pipes");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toNode[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromNode[1], 1);
    posix_spawn_file_actions_addclose(&actions, toNode[1]);
    posix_spawn_file_actions_addclose(&actions, fromNode[0]);
    const char *argv[] = {"/usr/bin/node", QX_PUPPETEER_TASKS, QX_PUPPETEER_MODULES, QX_SHOP, nullptr};
    const int spawned =
        posix_spawn(&node_, argv[0], &actions, nullptr, const_cast<char *const *>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(toNode[0]);
    close(fromNode[1]);
    if (spawned != 0) throw std::runtime_error("node cannot be started");
    to_ = fdopen(toNode[1], "w");
    from_ = fdopen(fromNode[0], "r");
    if (Line() != "ready") throw std::runtime_error("Puppeteer did not open the page");
  }
  ~Puppeteer() {
    std::fclose(to_);  // the end of its input closes its browser
    std::fclose(from_);
    int status = 0;
    waitpid(node_, &status, 0);
  }

  // The commands the task sent.
  long Do(const char *task) {
    std::fprintf(to_, "%s\n", task);
    std::fflush(to_);
    return std::stol(Line());
  }

 private:
  std::string Line() {
    char line[64] = {};
    if (!std::fgets(line, sizeof line, from_)) throw std::runtime_error("Puppeteer stopped");
    std::string text(line);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  }

  pid_t node_ = -1;
  FILE *to_ = nullptr;
  FILE *from_ = nullptr;
};

void PuppeteerTask(CallLoop &loop, const char *task) {
  Puppeteer puppeteer;
  Count &count = counts[std::string("Puppeteer/") + task];
  loop.Run([&] {
    count.commands += puppeteer.Do(task);
    ++count.tasks;
  });
}

BenchWorld ChromiumWorld() {
  benchworld::WorldSetup setup;
  setup.realClock = true;
  setup.delayBetweenEvents = 0;
  setup.engine = std::make_unique<qx::host::engine::chromium::ChromiumEngine>(
      qx::host::engine::chromium::ChromiumSettings{});
  return BenchWorld(std::move(setup));
}

// Our side of a task: the test object's call, as a script makes it.
void OursTask(CallLoop &loop, const char *task) {
  qx::host::engine::chromium::UseListBoxHighlight();
  BenchWorld world = ChromiumWorld();
  world.Open(QX_SHOP);
  const std::string name(task);
  const auto tea = world.Find("#tea"), extras = world.Find("#extras"), gift = world.Find("#gift");
  bool odd = false;
  Count &count = counts["ours/" + name];
  loop.Run([&] {
    const long before = qx::host::engine::chromium::DevToolsCallsMade();
    odd = !odd;
    if (name == "find")
      callbench::Keep(world.Find("#gift").Get());
    else if (name == "select")
      CallMethod(tea.Get(), u"SelectItem", {Variant::Text(odd ? u"Banana" : u"Cherry")});
    else if (name == "click-item")
      CallMethod(extras.Get(), u"ClickItem", {Variant::Text(odd ? u"Milk" : u"Sugar"), Variant::Int(0)});
    else
      CallMethod(gift.Get(), u"ClickChecked", {Variant::Bool(odd)});
    count.commands += qx::host::engine::chromium::DevToolsCallsMade() - before;
    ++count.tasks;
  });
}

template <int kTask>
void Ours(CallLoop &loop) {
  OursTask(loop, kTasks[kTask]);
}
template <int kTask>
void Peer(CallLoop &loop) {
  PuppeteerTask(loop, kTasks[kTask]);
}

std::string CaseName(const char *side, int task) { return std::string(side) + "/" + kTasks[task]; }

}  // namespace

std::vector<callbench::CallCase> callbench::CallCases() {
  return {{CaseName("Puppeteer", 0), Peer<0>}, {CaseName("ours", 0), Ours<0>},
          {CaseName("Puppeteer", 1), Peer<1>}, {CaseName("ours", 1), Ours<1>},
          {CaseName("Puppeteer", 2), Peer<2>}, {CaseName("ours", 2), Ours<2>},
          {CaseName("Puppeteer", 3), Peer<3>}, {CaseName("ours", 3), Ours<3>}};
}

void callbench::ReportTimings(const Timings &timings) {
  for (int task = 0; task < 4; ++task)
    PrintPair(timings, CaseName("Puppeteer", task), CaseName("ours", task));
  std::printf("\nDevTools commands per task:\n");
  for (const auto &[name, count] : counts)
    std::printf("%-40s %8.1f\n", name.c_str(),
                count.tasks ? double(count.commands) / double(count.tasks) : 0.0);
}
