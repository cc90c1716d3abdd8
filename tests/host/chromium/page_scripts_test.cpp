// The pages with scripts of the built-in engine's corpus, played in the real
// browser: every test passes there too, with the same log entries. The
// built-in engine's warnings for a page's script errors are its own (the
// real browser writes none, and its messages would differ), so they are
// left out of the comparison. Left out of the corpus here: the pages whose
// script runs past the built-in engine's limits (the real browser has none).
#include <algorithm>
#include <filesystem>

#include "chromium_test.h"
#include "program_log.h"

namespace qx::host::engine::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char *kScriptFailed = "The page's script failed";

TEST(PageScriptsCorpusTest, PagesWithScriptsPlayInTheRealBrowserAsInTheBuiltInOne) {
  const WorkFolder work("chromium-page-scripts");
  const char *pages[] = {"form_validate",  "form_submit",   "select_filled",      "select_cascade",
                         "list_grows",     "list_shrinks",  "checkbox_prevented", "interval_counter",
                         "hidden_element", "show_panel",    "style_toggle",       "event_order",
                         "bubbling",       "enable_button", "radio_choice",       "inner_html",
                         "location",       "alert_at_load", "alert_saved",        "confirm_delete",
                         "prompt_name",    "script_error",  "script_src",         "delayed_element"};
  std::vector<fs::path> tests;
  for (const char *page : pages) tests.push_back(fs::path(QX_PAGE_SCRIPTS) / (std::string(page) + ".js"));
  const PlayedRun builtin =
      PlayTests(tests, "chrome", "builtin", work.Path() / "builtin.jsonl", {"--jobs", "4"});
  const PlayedRun chromium =
      PlayTests(tests, "chrome", "chromium", work.Path() / "chromium.jsonl", {"--jobs", "4"});
  EXPECT_EQ(0, builtin.run.status) << builtin.run.output;
  EXPECT_EQ(0, chromium.run.status) << chromium.run.output;
  EXPECT_EQ(Comparable(builtin, kScriptFailed).lines, Comparable(chromium, kScriptFailed).lines);
  EXPECT_EQ(std::size(pages), Comparable(chromium).statuses.size());
  // What the comparison leaves out is there on the built-in engine.
  const auto failed = std::count_if(builtin.log.begin(), builtin.log.end(), [](const nlohmann::json &line) {
    return line.value("text", "").rfind(kScriptFailed, 0) == 0;
  });
  EXPECT_EQ(2, failed);
}

}  // namespace
}  // namespace qx::host::engine::testing
