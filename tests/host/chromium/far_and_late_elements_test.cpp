// Elements a user reaches only by scrolling, or that the page adds after
// load, are clicked through their test objects as any other; one the page
// removes answers as gone. On both engines where the engine can show it:
// the built-in engine's pages change only through page scripts, so the
// late and removed elements are the real browser's here.
#include <nlohmann/json.hpp>

#include "chromium_test.h"
#include "program_log.h"

namespace qx::host::engine::testing {
namespace {

using nlohmann::json;

std::string FarPage() {
  std::string html = "<!DOCTYPE html><html><body>";
  for (int line = 0; line < 100; ++line) html += "<p>Line " + std::to_string(line) + "</p>";
  return html + "<input type=\"checkbox\" id=\"far\"><label for=\"far\">Far</label></body></html>";
}

constexpr const char *kLatePage = R"(<!DOCTYPE html><html><body>
<input type="checkbox" id="early"><label for="early">Early</label>
<button id="start">Start</button>
<script>
document.getElementById('start').onclick = () => setTimeout(() => {
  const box = document.createElement('input');
  box.type = 'checkbox';
  box.id = 'late';
  document.body.appendChild(box);
  document.getElementById('early').remove();
}, 1000);
</script></body></html>)";

std::vector<std::string> Entries(const PlayedRun &played) {
  std::vector<std::string> entries;
  for (const json &line : played.log)
    if (!line.contains("status") && line.value("kind", "") != "action")
      entries.push_back(std::to_string(line.value("line", 0)) + "|" + line.value("kind", "") + "|" +
                        line.value("text", ""));
  return entries;
}

TEST(FarAndLateElementsTest, AnElementFarDownIsClickedOnBothEngines) {
  const WorkFolder work("far-element");
  work.Write("page.html", FarPage());
  const auto test = work.Write("test.js", R"(var page = host.browser().open("page.html");
page.find("#far").ClickChecked(true);
if (!page.dom("#far").checked) Log.Error("The far box is not checked.");
Log.Message("Checked.");
)");
  for (const char *engine : {"builtin", "chromium"}) {
    const PlayedRun played = PlayTests({test}, "chrome", engine, work.Path() / "log.jsonl");
    EXPECT_EQ(0, played.run.status) << engine << "\n" << played.run.output;
    EXPECT_EQ(std::vector<std::string>{"4|message|Checked."}, Entries(played)) << engine;
  }
}

TEST(FarAndLateElementsTest, AnElementAddedAfterLoadGetsATestObjectAndOneRemovedIsGone) {
  const WorkFolder work("late-element");
  work.Write("page.html", kLatePage);
  const auto test = work.Write("test.js", R"(var page = host.browser().open("page.html");
var early = page.dom("#early");
page.control("#start").Click();
host.wait(5000);
page.find("#late").ClickChecked(true);
if (!page.dom("#late").checked) Log.Error("The late box is not checked.");
if (page.findAll("#early").length != 0) Log.Error("The removed box is still found.");
try { early.checked; Log.Error("The removed box still answers."); } catch (e) { Log.Message("Gone: " + e.message); }
)");
  const PlayedRun played = PlayTests({test}, "chrome", "chromium", work.Path() / "log.jsonl");
  EXPECT_EQ(0, played.run.status) << played.run.output;
  const std::vector<std::string> entries = Entries(played);
  ASSERT_EQ(1u, entries.size()) << played.run.output;
  EXPECT_EQ(0u, entries[0].find("8|message|Gone: ")) << entries[0];
  EXPECT_NE(std::string::npos, entries[0].find("is gone")) << entries[0];
}

}  // namespace
}  // namespace qx::host::engine::testing
