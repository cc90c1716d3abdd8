// A page dialog that the test does not expect, on both engines: the step
// that caused it ends with an error entry at its line within a second, the
// host dismisses the dialog, and the next step runs; never a lost browser.
// Both engines show the dialogs the page's elements ask the host for and
// those of the page's own script.
#include <nlohmann/json.hpp>

#include "chromium_test.h"
#include "program_log.h"

namespace qx::host::engine::testing {
namespace {

using nlohmann::json;

constexpr const char *kPage = R"html(<!DOCTYPE html><html><body>
<button id="ask" type="button" data-dialog="prompt" data-message="Your name?">Ask</button>
<button id="own" type="button" onclick="prompt('Your real name?')">Ask the page</button>
<input type="checkbox" id="box"><label for="box">Box</label>
</body></html>)html";

// Line 2 opens the dialog; line 3 is a wait of its own for the second case.
std::string TestClicking(const char *button, const char *between) {
  return std::string("var page = host.browser().open(\"page.html\");\n") + "page.find(\"" + button +
         "\").ClickButton();\n" + between + "\npage.find(\"#box\").ClickChecked(true);\n" +
         "if (!page.dom(\"#box\").checked) Log.Error(\"The box is not checked.\");\n" +
         "Log.Message(\"The test went on.\");\n";
}

struct Seen {
  std::vector<std::string> entries;  // "line|kind|text|additional text"
  long errorTime = -1, lastTime = -1;
  int status = -1;
};

Seen Play(const WorkFolder &work, const std::string &engine) {
  const PlayedRun played = PlayTests({work.Path() / "test.js"}, "chrome", engine, work.Path() / "log.jsonl");
  Seen seen;
  seen.status = played.run.status;
  for (const json &line : played.log) {
    if (line.contains("status") || line.value("kind", "") == "action") continue;
    seen.entries.push_back(std::to_string(line.value("line", 0)) + "|" + line.value("kind", "") + "|" +
                           line.value("text", "") + "|" + line.value("additionalText", ""));
    if (line.value("kind", "") == "error" && seen.errorTime < 0) seen.errorTime = line.value("time", -1L);
    seen.lastTime = line.value("time", -1L);
  }
  return seen;
}

TEST(UnhandledDialogTest, TheStepThatCausedItFailsAndTheNextStepRuns) {
  const WorkFolder work("unhandled-dialog");
  work.Write("page.html", kPage);
  struct Case {
    const char *name;
    const char *button;
    const char *between;  // line 3
    const char *message;
  };
  const Case cases[] = {
      {"the next step is a click", "#ask", "// nothing", "Your name?"},
      {"the test waits", "#ask", "host.wait(3000);", "Your name?"},
      {"the page's own prompt", "#own", "host.wait(3000);", "Your real name?"},
  };
  for (const Case &c : cases) {
    work.Write("test.js", TestClicking(c.button, c.between));
    for (const std::string engine : {"builtin", "chromium"}) {
      SCOPED_TRACE(std::string(c.name) + " on " + engine);
      const Seen seen = Play(work, engine);
      EXPECT_EQ(1, seen.status);
      const std::vector<std::string> expected{
          "2|error|The page shows a prompt dialog that no test step handles; the host dismissed it.|" +
              std::string(c.message),
          "6|message|The test went on.|"};
      EXPECT_EQ(expected, seen.entries);
      // Within a second of the click, though the step after it waits 3 s; a
      // loaded machine gets room on the real clock.
      if (std::string(c.between).find("wait") != std::string::npos) {
        EXPECT_LT(seen.errorTime, seen.lastTime - 1500);
      }
    }
  }
}

// The host's object of a dialog's buttons accepts or dismisses it on both
// engines; the page's script goes on with what the test filled in.
TEST(UnhandledDialogTest, TheDialogsButtonsAnswerItWithWhatTheTestFilledIn) {
  const WorkFolder work("dialog-buttons");
  work.Write("page.html", R"html(<!DOCTYPE html><html><body>
<button id="ask" type="button" data-dialog="prompt" data-message="Your name?">Ask</button>
<button id="own" type="button"
  onclick="document.getElementById('answer').textContent = String(prompt('Your real name?', 'Ann'))">Own</button>
<p id="answer">none</p></body></html>)html");
  struct Case {
    const char *button;
    const char *press;
    const char *answer;  // what the page's script got; empty: the page has no script that asks
  };
  const Case cases[] = {
      {"#ask", "Accept", ""},
      {"#ask", "Dismiss", ""},
      {"#own", "Accept", "Bea"},
      {"#own", "Dismiss", "null"},
  };
  for (const Case &c : cases) {
    work.Write("test.js", std::string("var page = host.browser().open(\"page.html\");\n") + "page.find(\"" +
                              c.button + "\").ClickButton();\n" + "page.dialog().wValue = \"Bea\";\n" +
                              "page.dialogButtons()." + c.press + "();\n" + "host.wait(500);\n" +
                              "try { page.dialog(); } catch (e) { Log.Message(\"closed\"); }\n" +
                              "Log.Message(page.dom(\"#answer\").innerText);\n");
    for (const std::string engine : {"builtin", "chromium"}) {
      SCOPED_TRACE(std::string(c.button) + " " + c.press + " on " + engine);
      const Seen seen = Play(work, engine);
      EXPECT_EQ(0, seen.status);
      EXPECT_EQ((std::vector<std::string>{"6|message|closed|",
                                          std::string("7|message|") + (*c.answer ? c.answer : "none") + "|"}),
                seen.entries);
    }
  }
}

// A dialog the page opens while it loads, from its script or its onload
// handler: the next step may take it; one that no step takes is an error of
// the open, and the page goes on with the dismissal.
TEST(UnhandledDialogTest, ADialogOfThePagesLoadIsTakenOrAnErrorOfTheOpen) {
  const WorkFolder work("load-dialog");
  work.Write("script.html", R"html(<!DOCTYPE html><html><body><p id="state">Loading</p>
<script>document.getElementById('state').textContent = String(prompt('Your name?', 'Ann'));</script>
</body></html>)html");
  work.Write("onload.html", R"html(<!DOCTYPE html><html>
<body onload="document.getElementById('state').textContent = String(confirm('Stay?'))">
<p id="state">Loading</p></body></html>)html");
  struct Case {
    const char *page;
    const char *step;  // line 2
    int status;
    std::vector<std::string> entries;
  };
  const Case cases[] = {
      {"script.html",
       "// nothing",
       1,
       {"1|error|The page shows a prompt dialog that no test step handles; the host dismissed it.|Your name?",
        "3|message|null|"}},
      {"script.html",
       "page.dialog().wValue = \"Bea\"; page.dialogButtons().Accept();",
       0,
       {"3|message|Bea|"}},
      {"onload.html",
       "// nothing",
       1,
       {"1|error|The page shows a confirm dialog that no test step handles; the host dismissed it.|Stay?",
        "3|message|false|"}},
      {"onload.html", "page.dialogButtons().Accept();", 0, {"3|message|true|"}},
  };
  for (const Case &c : cases) {
    work.Write("test.js", std::string("var page = host.browser().open(\"") + c.page + "\");\n" + c.step +
                              "\nLog.Message(page.dom(\"#state\").innerText);\n");
    for (const std::string engine : {"builtin", "chromium"}) {
      SCOPED_TRACE(std::string(c.page) + ": " + c.step + " on " + engine);
      const Seen seen = Play(work, engine);
      EXPECT_EQ(c.status, seen.status);
      EXPECT_EQ(c.entries, seen.entries);
    }
  }
}

}  // namespace
}  // namespace qx::host::engine::testing
