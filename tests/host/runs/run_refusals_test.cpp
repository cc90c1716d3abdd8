// Faults a run can know before its first test: each refused with exit
// status 2 and a message that says what to do, no test played and no log
// written.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "host_runs.h"

namespace qx::host::testing {
namespace {

namespace fs = std::filesystem;

// The product folder copied into the work folder, damaged by `damage`;
// answers its host program.
std::string DamagedProduct(const WorkFolder &work, const std::function<void(const fs::path &)> &damage) {
  const fs::path product = work / "product";
  fs::copy(QX_PRODUCT_DIR, product, fs::copy_options::recursive);
  damage(product);
  return (product / "Quorvix.exe").string();
}

void CutShort(const fs::path &file) { fs::resize_file(file, fs::file_size(file) / 2); }

TEST(RunRefusals, EachFaultKnownBeforeTheRunIsRefusedWithStatus2AndWhatToDo) {
  const struct {
    const char *what;
    std::function<std::vector<std::string>(const WorkFolder &)> arguments;
    const char *message;
  } cases[] = {
      {"a settings file that is missing",
       [](const WorkFolder &) {
         return std::vector<std::string>{"run", "passes.js", "--settings", "gone.json"};
       },
       "qxhost: settings: cannot read gone.json: there is no such file; --settings names a JSON file"},
      {"a settings file keyed by a name no option has",
       [](const WorkFolder &work) {
         work.Write("settings.json", R"({"delayBetweenEvent": 5})");
         return std::vector<std::string>{"run", "passes.js", "--settings", "settings.json"};
       },
       "qxhost: settings.json: settings: there is no option \"delayBetweenEvent\": name one by its GUID "
       "text, or "
       "as delayBetweenEvents"},
      {"a settings file that is a folder",
       [](const WorkFolder &work) {
         fs::create_directory(work / "settings");
         return std::vector<std::string>{"run", "passes.js", "--settings", "settings"};
       },
       "qxhost: settings: cannot read settings: it is a folder, not a file"},
      {"run . with no test below it",
       [](const WorkFolder &work) {
         fs::remove(work / "passes.js");
         return std::vector<std::string>{"run", "."};
       },
       "qxhost: no test file: the folders named hold no .js file\nusage:"},
      {"an empty folder",
       [](const WorkFolder &work) {
         fs::create_directory(work / "empty");
         return std::vector<std::string>{"run", "empty"};
       },
       "qxhost: no test file: the folders named hold no .js file"},
      {"a shell pattern that matched nothing",
       [](const WorkFolder &) {
         return std::vector<std::string>{"run", "tests/*.js"};
       },
       "qxhost: cannot play tests/*.js: there is no such file (a shell pattern that matches nothing stays as "
       "typed)"},
      {"--grep that no path holds",
       [](const WorkFolder &) {
         return std::vector<std::string>{"run", ".", "--grep", "checkout"};
       },
       "qxhost: no test file's path holds \"checkout\""},
      {"a test that is a device",
       [](const WorkFolder &) {
         return std::vector<std::string>{"run", "/dev/zero"};
       },
       "qxhost: cannot play /dev/zero: it is not a regular file (a device, a pipe or a socket)"},
      {"a test that is a pipe",
       [](const WorkFolder &work) {
         mkfifo((work / "pipe.js").c_str(), 0600);
         return std::vector<std::string>{"run", "passes.js", "pipe.js"};
       },
       "qxhost: cannot play pipe.js: it is not a regular file"},
      {"a test too large to be a script",
       [](const WorkFolder &work) {
         std::ofstream(work / "huge.js") << "//";
         fs::resize_file(work / "huge.js", 17u << 20);
         return std::vector<std::string>{"run", "huge.js"};
       },
       "qxhost: cannot play huge.js: it is larger than 16 MiB"},
      {"--log in a folder that does not exist",
       [](const WorkFolder &) {
         return std::vector<std::string>{"run", "passes.js", "--log", "out/log.jsonl"};
       },
       "qxhost: --log: cannot write out/log.jsonl: the folder out does not exist; name a file in a folder"},
      {"--report naming a folder",
       [](const WorkFolder &work) {
         fs::create_directory(work / "report.html");
         return std::vector<std::string>{"run", "passes.js", "--report", "report.html"};
       },
       "qxhost: --report: cannot write report.html: it is a folder"},
      {"--junit in a folder that does not exist",
       [](const WorkFolder &) {
         return std::vector<std::string>{"run", "passes.js", "--junit", "ci/junit.xml"};
       },
       "qxhost: --junit: cannot write ci/junit.xml: the folder ci does not exist"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    const WorkFolder work;
    work.Fixture("passes.js");
    std::vector<std::string> arguments = c.arguments(work);
    // Before the case's own, which wins.
    arguments.insert(arguments.begin() + 1, {"--log", "run.jsonl"});
    const HostRun run = RunHost(work.Path(), {arguments, {}, {}, {}});
    EXPECT_EQ(2, run.status) << run.output;
    EXPECT_EQ(0u, run.output.find(c.message)) << run.output;
    EXPECT_EQ(std::string::npos, run.output.find("passes.js\n")) << "no test played\n" << run.output;
    EXPECT_FALSE(fs::exists(work / "run.jsonl")) << "no log written";
  }
}

TEST(RunRefusals, ADamagedProductFolderIsRefusedBeforeAnyTestPlays) {
  const struct {
    const char *what;
    std::function<void(const fs::path &)> damage;
    const char *message;
  } cases[] = {
      {"a type library missing",
       [](const fs::path &product) { fs::remove(product / "Extensions/qxOpenAppServices.tlb"); },
       "qxOpenAppServices.tlb\" cannot be loaded: the file is missing"},
      {"a type library cut short",
       [](const fs::path &product) { CutShort(product / "Extensions/qxOpenAppServices.tlb"); },
       "qxOpenAppServices.tlb\" cannot be loaded"},
      {"the library cut short",
       [](const fs::path &product) { CutShort(product / "Extensions/qxOpenAppsWeb.pls"); },
       "qxhost: cannot load "},
      {"Extensions/ missing", [](const fs::path &product) { fs::remove_all(product / "Extensions"); },
       "qxhost: cannot load "},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    const WorkFolder work;
    work.Fixture("passes.js");
    const std::string program = DamagedProduct(work, c.damage);
    const HostRun run = RunHost(work.Path(), {{"run", "passes.js", "--log", "run.jsonl"}, {}, {}, program});
    EXPECT_EQ(2, run.status) << run.output;
    EXPECT_NE(std::string::npos, run.output.find(c.message)) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("the product folder is damaged: build or install it again"))
        << run.output;
    EXPECT_FALSE(fs::exists(work / "run.jsonl"));
  }
}

}  // namespace
}  // namespace qx::host::testing
