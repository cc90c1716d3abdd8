// The pages with scripts of the built-in engine's corpus, played in the real
// browser: every test passes there too, with the same log entries. The
// corpus's other pages wait on what only the built-in engine does so far:
// its dialogs from alert, confirm and prompt, elements that come late, its
// warnings for the page's script errors, and its limits on a page's script.
#include <filesystem>

#include "chromium_test.h"
#include "program_log.h"

namespace qx::host::engine::testing {
namespace {

namespace fs = std::filesystem;

TEST(PageScriptsCorpusTest, PagesWithScriptsPlayInTheRealBrowserAsInTheBuiltInOne) {
  const WorkFolder work("chromium-page-scripts");
  const char *pages[] = {"form_validate",  "form_submit",   "select_filled",      "select_cascade",
                         "list_grows",     "list_shrinks",  "checkbox_prevented", "interval_counter",
                         "hidden_element", "show_panel",    "style_toggle",       "event_order",
                         "bubbling",       "enable_button", "radio_choice",       "inner_html",
                         "location"};
  std::vector<fs::path> tests;
  for (const char *page : pages) tests.push_back(fs::path(QX_PAGE_SCRIPTS) / (std::string(page) + ".js"));
  const PlayedRun builtin = PlayTests(tests, "chrome", "builtin", work.Path() / "builtin.jsonl", {"--jobs", "4"});
  const PlayedRun chromium = PlayTests(tests, "chrome", "chromium", work.Path() / "chromium.jsonl", {"--jobs", "4"});
  EXPECT_EQ(0, builtin.run.status) << builtin.run.output;
  EXPECT_EQ(0, chromium.run.status) << chromium.run.output;
  EXPECT_EQ(Comparable(builtin).lines, Comparable(chromium).lines);
  EXPECT_EQ(std::size(pages), Comparable(chromium).statuses.size());
}

}  // namespace
}  // namespace qx::host::engine::testing
