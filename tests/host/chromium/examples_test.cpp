// The examples played in the real browser, in every browser that plays
// them on the built-in engine and the real one (all but Presto Opera): those that pass pass, those that fail
// fail the same way, each error with a picture of the screen, and every test writes the same log entries
// (kinds, texts, additional texts, tested objects) as on the built-in engine; a link's "href" excepted, which
// the built-in engine answers as written and a browser resolves against the page.
#include <filesystem>

#include "chromium_test.h"
#include "program_log.h"

namespace qx::host::engine::testing {
namespace {

namespace fs = std::filesystem;

ComparableLog Play(const std::vector<std::string> &examples, const std::string &browser,
                   const std::string &engine, const fs::path &log) {
  std::vector<fs::path> tests;
  for (const std::string &example : examples) tests.push_back(fs::path(QX_EXAMPLES) / (example + ".js"));
  const PlayedRun played = PlayTests(tests, browser, engine, log, {"--jobs", "4"});
  EXPECT_EQ(1, played.run.status) << engine << ": the failing examples fail the run\n" << played.run.output;
  return Comparable(played, "The help link goes to");
}

// The examples each browser plays on the built-in engine (as the examples'
// own tests list them), by browser.
struct BrowserExamples {
  const char *browser;
  std::vector<std::string> examples;
};

const std::vector<std::string> kEveryExample{"checkout",     "dialogs",        "failing_express",
                                             "failing_page", "failing_select", "page_checks",
                                             "selects",      "sizes",          "text_limits"};

class ExamplesTest : public ::testing::TestWithParam<BrowserExamples> {};

TEST_P(ExamplesTest, PlayInTheRealBrowserAsInTheBuiltInOne) {
  const BrowserExamples &c = GetParam();
  const WorkFolder work(std::string("chromium-examples-") + c.browser);
  const ComparableLog builtin = Play(c.examples, c.browser, "builtin", work.Path() / "builtin.jsonl");
  const ComparableLog chromium = Play(c.examples, c.browser, "chromium", work.Path() / "chromium.jsonl");
  EXPECT_EQ(builtin.lines, chromium.lines);
  EXPECT_EQ(0, chromium.errorsWithoutPicture);
  for (const std::string &status : chromium.statuses)
    EXPECT_EQ(status.find("failing_") == 0 ? '1' : '0', status.back()) << status;
  EXPECT_EQ(c.examples.size(), chromium.statuses.size());
}

INSTANTIATE_TEST_SUITE_P(
    Browsers, ExamplesTest,
    ::testing::Values(BrowserExamples{"chrome", kEveryExample},
                      BrowserExamples{"chrome31", {"failing_select", "selects", "sizes"}},
                      BrowserExamples{"opera", kEveryExample}, BrowserExamples{"safari", kEveryExample}),
    [](const ::testing::TestParamInfo<BrowserExamples> &info) { return std::string(info.param.browser); });

// Presto Opera's pop-up lists are shown through its accessibility, which
// the real browser's pages do not give: the run is refused before any test
// starts, saying which browsers the engine plays.
TEST(EngineKindsTest, TheRealBrowserRefusesPrestoBeforeTheTestStarts) {
  const WorkFolder work("chromium-presto");
  const PlayedRun played =
      PlayTests({fs::path(QX_EXAMPLES) / "selects.js"}, "presto", "chromium", work.Path() / "log.jsonl");
  EXPECT_EQ(2, played.run.status);
  EXPECT_NE(std::string::npos,
            played.run.output.find("plays the browsers chrome, chrome31, opera and safari"))
      << played.run.output;
  EXPECT_TRUE(played.log.empty());
}

}  // namespace
}  // namespace qx::host::engine::testing
