// The Chrome examples played in the real browser: those that pass pass,
// those that fail fail the same way, each error with a picture of the
// screen, and every test writes the same log entries (texts and kinds) as
// on the built-in engine; a link's "href" excepted, which the built-in
// engine answers as written and a browser resolves against the page.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "chromium_test.h"
#include "program/program_run.h"

namespace qx::host::engine::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Entries {
  std::vector<std::string> lines;  // "test|kind|text|additional text", "test|status"
  int errorsWithoutPicture = 0;
};

Entries Play(const std::vector<std::string> &examples, const std::string &browser, const std::string &engine,
             const fs::path &log) {
  std::vector<std::string> arguments{"run"};
  for (const std::string &example : examples)
    arguments.push_back(std::string(QX_EXAMPLES) + "/" + example + ".js");
  // A browser on a loaded machine may take many seconds to answer a call; how
  // long it may take is not what this compares.
  arguments.insert(arguments.end(), {"--browser", browser, "--engine", engine, "--jobs", "4",
                                     "--browser-call-limit", "120", "--log", log.string()});
  const qx::host::testing::ProgramRun run = qx::host::testing::RunProgram(QX_HOST_PROGRAM, arguments);
  EXPECT_EQ(1, run.status) << engine << ": the failing examples fail the run\n" << run.output;
  Entries entries;
  std::ifstream in(log);
  for (std::string text; std::getline(in, text);) {
    const json line = json::parse(text);
    const std::string test = fs::path(line.value("test", "")).filename().string();
    if (line.contains("status")) {
      entries.lines.push_back(test + "|" + std::to_string(line["status"].get<int>()));
      continue;
    }
    const std::string entry = line.value("text", "");
    if (entry.find("The help link goes to") == 0) continue;
    entries.lines.push_back(test + "|" + line.value("kind", "") + "|" + entry + "|" +
                            line.value("additionalText", ""));
    if (line.value("kind", "") == "error" && !line.contains("picture")) ++entries.errorsWithoutPicture;
  }
  return entries;
}

TEST(ExamplesTest, ChromeExamplesPlayInTheRealBrowserAsInTheBuiltInOne) {
  const fs::path work = fs::temp_directory_path() / ("qx-chromium-examples-" + std::to_string(getpid()));
  fs::create_directories(work);
  struct Case {
    const char *browser;
    std::vector<std::string> examples;
  };
  const Case cases[] = {
      {"chrome",
       {"checkout", "failing_express", "failing_page", "failing_select", "page_checks", "selects",
        "text_limits"}},
      {"chrome31", {"failing_select", "selects"}},
  };
  for (const Case &c : cases) {
    const Entries builtin = Play(c.examples, c.browser, "builtin", work / "builtin.jsonl");
    const Entries chromium = Play(c.examples, c.browser, "chromium", work / "chromium.jsonl");
    EXPECT_EQ(builtin.lines, chromium.lines) << c.browser;
    EXPECT_EQ(0, chromium.errorsWithoutPicture) << c.browser;
    const std::vector<std::string> statuses = [&] {
      std::vector<std::string> found;
      for (const std::string &line : chromium.lines)
        if (std::count(line.begin(), line.end(), '|') == 1) found.push_back(line);
      return found;
    }();
    for (const std::string &status : statuses)
      EXPECT_EQ(status.find("failing_") == 0 ? '1' : '0', status.back()) << status;
    EXPECT_EQ(c.examples.size(), statuses.size());
  }
  fs::remove_all(work);
}

}  // namespace
}  // namespace qx::host::engine::testing
