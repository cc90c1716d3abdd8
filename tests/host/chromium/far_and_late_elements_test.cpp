// Elements a user reaches only by scrolling, or that the page adds after
// load, are clicked through their test objects as any other, on both
// engines; one the page removes answers as gone.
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
document.getElementById('start').onclick = function () {
  setTimeout(function () {
    var box = document.createElement('input');
    box.type = 'checkbox';
    box.id = 'late';
    document.body.appendChild(box);
    var early = document.getElementById('early');
    early.parentNode.removeChild(early);
  }, 1000);
};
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

// The test starts the page's timer, so the early box is read before it goes.
constexpr const char *kLateTest = R"(var page = host.browser().open("page.html");
var early = page.dom("#early");
page.control("#start").Click();
host.wait(5000);
page.find("#late").ClickChecked(true);
if (!page.dom("#late").checked) Log.Error("The late box is not checked.");
if (page.findAll("#early").length != 0) Log.Error("The removed box is still found.");
)";

TEST(FarAndLateElementsTest, AnElementAddedAfterLoadGetsATestObjectOnBothEngines) {
  const WorkFolder work("late-element");
  work.Write("page.html", kLatePage);
  const auto test = work.Write("test.js", std::string(kLateTest) + "Log.Message(\"Checked.\");\n");
  for (const char *engine : {"builtin", "chromium"}) {
    const PlayedRun played = PlayTests({test}, "chrome", engine, work.Path() / "log.jsonl");
    EXPECT_EQ(0, played.run.status) << engine << "\n" << played.run.output;
    EXPECT_EQ(std::vector<std::string>{"8|message|Checked."}, Entries(played)) << engine;
  }
}

// An element the page's script removed answers as gone on both engines,
// through the page's object of it and through its test object, though the
// page's scripts may still hold it.
TEST(FarAndLateElementsTest, AnElementThePageRemovedIsGoneOnBothEngines) {
  const WorkFolder work("removed-element");
  work.Write("page.html", kLatePage);
  const auto test = work.Write("test.js", R"(var page = host.browser().open("page.html");
var early = page.dom("#early");
var box = page.find("#early");
page.control("#start").Click();
host.wait(5000);
try { early.checked; Log.Error("The removed box still answers."); } catch (e) { Log.Message("Gone: " + e.message); }
box.ClickChecked(true);
)");
  const std::vector<std::string> expected{
      "6|message|Gone: host.browser(\"chrome\").page(1).dom(\"#early\") is gone "
      "(its page was unloaded, or it left the page).",
      "7|error|The control does not exist."};
  for (const char *engine : {"builtin", "chromium"}) {
    const PlayedRun played = PlayTests({test}, "chrome", engine, work.Path() / "log.jsonl");
    EXPECT_EQ(1, played.run.status) << engine << "\n" << played.run.output;
    EXPECT_EQ(expected, Entries(played)) << engine;
  }
}

}  // namespace
}  // namespace qx::host::engine::testing
