// The pages with scripts of the built-in engine's corpus, played in the real
// browser: every test passes there too, with the same log entries. The
// corpus's other pages wait on what only the built-in engine does so far:
// its dialogs from alert, confirm and prompt, elements that come late, its
// warnings for the page's script errors, and its limits on a page's script.
#include <filesystem>

#include "chromium_test.h"
#include "played_entries.h"

namespace qx::host::engine::testing {
namespace {

namespace fs = std::filesystem;

TEST(PageScriptsCorpusTest, PagesWithScriptsPlayInTheRealBrowserAsInTheBuiltInOne) {
  const fs::path work = fs::temp_directory_path() / ("qx-chromium-page-scripts-" + std::to_string(getpid()));
  fs::create_directories(work);
  const char *pages[] = {"form_validate",  "form_submit",   "select_filled",      "select_cascade",
                         "list_grows",     "list_shrinks",  "checkbox_prevented", "interval_counter",
                         "hidden_element", "show_panel",    "style_toggle",       "event_order",
                         "bubbling",       "enable_button", "radio_choice",       "inner_html",
                         "location"};
  std::vector<std::string> tests;
  for (const char *page : pages) tests.push_back(std::string(QX_PAGE_SCRIPTS) + "/" + page + ".js");
  const PlayedEntries builtin = PlayTests(tests, "chrome", "builtin", work / "builtin.jsonl");
  const PlayedEntries chromium = PlayTests(tests, "chrome", "chromium", work / "chromium.jsonl");
  EXPECT_EQ(0, builtin.status) << builtin.output;
  EXPECT_EQ(0, chromium.status) << chromium.output;
  EXPECT_EQ(builtin.lines, chromium.lines);
  EXPECT_EQ(std::size(pages), StatusLines(chromium).size());
  fs::remove_all(work);
}

}  // namespace
}  // namespace qx::host::engine::testing
