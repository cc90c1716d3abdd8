// Pages as a test opens them and as their links lead, on both engines: a
// data: URL and a file: URL open as a path does; a link or a form that
// leads to another local page loads it in the same browser, the browser's
// page count and `page()` follow, and the new page's elements are found; a
// link to no local file leaves the page unloaded.
#include <nlohmann/json.hpp>

#include "chromium_test.h"
#include "program_log.h"

namespace qx::host::engine::testing {
namespace {

using nlohmann::json;

std::vector<std::string> MessagesOf(const PlayedRun &played) {
  std::vector<std::string> messages;
  for (const json &line : played.log)
    if (line.value("kind", "") == "message") messages.push_back(line.value("text", ""));
  return messages;
}

TEST(OpenedPagesTest, LinksAndFormsLoadTheirPageInTheSameBrowser) {
  const WorkFolder work("followed-pages");
  work.Write("first.html", R"(<!DOCTYPE html><html><body><p id="title">First</p>
<a id="next" href="second%20page.html?from=first#top">Next</a></body></html>)");
  work.Write("second page.html", R"(<!DOCTYPE html><html><body><p id="title">Second</p>
<form action="third.html"><input type="submit" id="go" value="Go"></form>
<a id="nowhere" href="missing.html">Nowhere</a></body></html>)");
  work.Write("third.html", R"(<!DOCTYPE html><html><body><p id="title">Third</p>
<a id="nowhere" href="missing.html">Nowhere</a></body></html>)");
  const auto test = work.Write("test.js", R"(var browser = host.browser();
browser.open("first.html").control("#next").Click();
host.wait(1000);
Log.Message(browser.page().number + " " + browser.page().dom("#title").innerText);
browser.page().control("#go").Click();
host.wait(1000);
Log.Message(browser.page().number + " " + browser.page().dom("#title").innerText);
browser.page().control("#nowhere").Click();
host.wait(1000);
try { browser.page().dom("#title"); } catch (e) { Log.Message(browser.page().number + " gone"); }
)");
  for (const char *engine : {"builtin", "chromium"}) {
    const PlayedRun played = PlayTests({test}, "chrome", engine, work.Path() / "log.jsonl");
    EXPECT_EQ(0, played.run.status) << engine << "\n" << played.run.output;
    EXPECT_EQ((std::vector<std::string>{"2 Second", "3 Third", "3 gone"}), MessagesOf(played)) << engine;
  }
}

TEST(OpenedPagesTest, DataAndFileUrlsOpenPages) {
  const WorkFolder work("opened-urls");
  work.Write("my shop.html", R"(<!DOCTYPE html><html><body><p id="title">Shop</p></body></html>)");
  const auto test = work.Write("test.js",
                               "var browser = host.browser();\n"
                               "var inline = browser.open(\"data:text/html,<p id=title>Tea%20time</p>\");\n"
                               "Log.Message(inline.dom(\"#title\").innerText);\n"
                               "var file = browser.open(\"file://" +
                                   (work.Path() / "my%20shop.html").string() +
                                   "\");\n"
                                   "Log.Message(file.dom(\"#title\").innerText);\n");
  for (const char *engine : {"builtin", "chromium"}) {
    const PlayedRun played = PlayTests({test}, "chrome", engine, work.Path() / "log.jsonl");
    EXPECT_EQ(0, played.run.status) << engine << "\n" << played.run.output;
    EXPECT_EQ((std::vector<std::string>{"Tea time", "Shop"}), MessagesOf(played)) << engine;
  }
}

}  // namespace
}  // namespace qx::host::engine::testing
