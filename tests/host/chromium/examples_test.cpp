// The Chrome examples played in the real browser: those that pass pass,
// those that fail fail the same way, each error with a picture of the
// screen, and every test writes the same log entries (texts and kinds) as
// on the built-in engine; a link's "href" excepted, which the built-in
// engine answers as written and a browser resolves against the page.
#include <filesystem>

#include "chromium_test.h"
#include "played_entries.h"

namespace qx::host::engine::testing {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Examples(const std::vector<std::string> &names) {
  std::vector<std::string> files;
  for (const std::string &name : names) files.push_back(std::string(QX_EXAMPLES) + "/" + name + ".js");
  return files;
}

PlayedEntries Play(const std::vector<std::string> &examples, const std::string &browser,
                   const std::string &engine, const fs::path &log) {
  PlayedEntries entries = PlayTests(Examples(examples), browser, engine, log, "The help link goes to");
  EXPECT_EQ(1, entries.status) << engine << ": the failing examples fail the run\n" << entries.output;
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
    const PlayedEntries builtin = Play(c.examples, c.browser, "builtin", work / "builtin.jsonl");
    const PlayedEntries chromium = Play(c.examples, c.browser, "chromium", work / "chromium.jsonl");
    EXPECT_EQ(builtin.lines, chromium.lines) << c.browser;
    EXPECT_EQ(0, chromium.errorsWithoutPicture) << c.browser;
    const std::vector<std::string> statuses = StatusLines(chromium);
    for (const std::string &status : statuses)
      EXPECT_EQ(status.find("failing_") == 0 ? '1' : '0', status.back()) << status;
    EXPECT_EQ(c.examples.size(), statuses.size());
  }
  fs::remove_all(work);
}

}  // namespace
}  // namespace qx::host::engine::testing
