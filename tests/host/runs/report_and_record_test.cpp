// `qxhost report` merging runs, a section per run with the worst verdict
// overall; the JUnit file against its schema; `record --out`; the usage.
#include <filesystem>

#include <gtest/gtest.h>

#include "host_runs.h"

namespace qx::host::testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// One line of a log as the host reads it. The ordered JSON keeps the fields as listed, so a line
// cut at a fixed length breaks at a known place.
std::string Line(const Json &line) { return line.dump() + "\n"; }

// The three values come back in the output as the run's heading: "chrome, builtin engine, shard
// 1/1".
std::string Start(const char *browser) {
  return Line({{"run", {{"browser", browser}, {"engine", "builtin"}, {"shard", "1/1"}}}});
}
std::string Entry(const char *test, const char *kind, const char *text) {
  return Line({{"test", test},
               {"time", 0},
               {"kind", kind},
               {"text", text},
               {"additionalText", ""},
               {"format", "plain"},
               {"priority", 300},
               {"folder", -1},
               {"file", test},
               {"line", 4},
               {"testedObject", ""}});
}
// The test's verdict as the log holds it: the cases below use 0 for passed and 1 for a logged
// error. Without this line, a test with an error entry is reported as stopped at a script error.
std::string Status(const char *test, int status) { return Line({{"test", test}, {"status", status}}); }
// The last line of a whole log; a log without it is reported as incomplete.
const std::string kComplete = Line({{"end", "complete"}});

TEST(ReportMerge, EachRunKeepsItsSectionAndVerdictAndTheWorstWins) {
  const struct {
    const char *what;
    // The text of each log file, except that "@0" stands for the path of the first log, given once
    // more.
    std::vector<std::string> logs;
    // The exit status of the report, the worst of its runs: 0 when all passed, 1 for a logged
    // error, 2 for a run that stopped or is incomplete.
    int status;
    std::vector<std::string> shown;  // in the output, in this order
    // Counts only lines with a "kind". The log given twice counts its one entry once. In the cut
    // log, 40 characters end just after the quote that opens "text", so that line is no JSON and
    // only the whole message counts.
    size_t entries;                  // in the merged log
  } cases[] = {
      {"a failed chrome run and a passed opera run",
       {Start("chrome") + Entry("t.js", "error", "wrong") + Status("t.js", 1) + kComplete,
        Start("opera") + Entry("t.js", "message", "fine") + Status("t.js", 0) + kComplete},
       1,
       {"chrome, builtin engine, shard 1/1: an error was logged\n",
        "opera, builtin engine, shard 1/1: passed\n", "1 passed, 1 failed\n"},
       2},
      {"error entries and no status line",
       {Start("chrome") + Entry("t.js", "error", "wrong") + kComplete},
       2,
       {"chrome, builtin engine, shard 1/1: stopped at a script error\n"},
       1},
      {"the same log given twice",
       {Start("chrome") + Entry("t.js", "message", "once") + Status("t.js", 0) + kComplete, "@0"},
       0,
       {"chrome, builtin engine, shard 1/1: passed\n", "1 passed, 0 failed\n"},
       1},
      {"a log whose last line was cut",
       {Start("chrome") + Entry("t.js", "message", "whole") + Entry("t.js", "error", "cut").substr(0, 40)},
       2,
       {"chrome, builtin engine, shard 1/1: incomplete: the log ends before the run did\n"},
       1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    const WorkFolder work;
    std::vector<std::string> arguments{"report"};
    // arguments[0] is "report", so arguments[1] is the path of the first log, already written when
    // "@0" comes up.
    for (size_t i = 0; i < c.logs.size(); ++i)
      arguments.push_back(c.logs[i] == "@0"
                              ? arguments[1]
                              : work.Write("log" + std::to_string(i) + ".jsonl", c.logs[i]).string());
    // Plain names land in the work folder, because the child changes into it before the host
    // starts.
    arguments.insert(arguments.end(),
                     {"--report", "report.html", "--log", "merged.jsonl", "--junit", "junit.xml"});
    const HostRun run = RunHost(work.Path(), {arguments, {}, {}, {}});
    EXPECT_EQ(c.status, run.status) << run.output;
    // Each search starts where the last text was found, which checks the order too. After a miss
    // `at` is npos, so the texts that follow miss as well.
    size_t at = 0;
    for (const auto &shown : c.shown) {
      at = run.output.find(shown, at);
      EXPECT_NE(std::string::npos, at) << shown << "\n" << run.output;
    }
    EXPECT_EQ(c.entries, LogEntries(work / "merged.jsonl").size()) << ReadFile(work / "merged.jsonl");
    // Every case has a chrome run, so this one heading can be looked for in all of them.
    const std::string html = ReadFile(work / "report.html");
    EXPECT_NE(std::string::npos, html.find("<section class=\"run\"><h2>chrome, builtin engine, shard 1/1"));
  }
}

TEST(ReportMerge, TheJUnitFileMatchesItsSchema) {
  const WorkFolder work;
  work.Fixture("passes.js");
  work.Fixture("fails.js");
  // The doubled backslashes leave the escapes to the script: the bell and the NUL come into being
  // only when it runs. XML 1.0 can hold neither character, so the JUnit file has to spell them
  // out.
  work.Write("odd.js", "Log.Message(\"a \\u0007 bell <b>&\");\nLog.Error(\"stop\\u0000here\");\n");
  const HostRun run =
      RunHost(work.Path(), {{"run", ".", "--junit", "junit.xml", "--log", "run.jsonl"}, {}, {}, {}});
  // The logged errors make the status 1; the JUnit file below counts two failures among the three
  // scripts.
  EXPECT_EQ(1, run.status) << run.output;
  EXPECT_NE(std::string::npos, run.output.find("stop\\x00here")) << "a NUL cuts no text\n" << run.output;
  // RunHost serves for the schema check as well, with xmllint in the place of the host program.
  // --noout keeps it from printing the document, so its output is just what it has to say about
  // it.
  const HostRun check =
      RunHost(work.Path(), {{"--schema", std::string(QX_RUN_FIXTURES) + "/junit.xsd", "--noout", "junit.xml"},
                            {},
                            {},
                            QX_XMLLINT});
  EXPECT_EQ(0, check.status) << check.output << ReadFile(work / "junit.xml");
  const std::string junit = ReadFile(work / "junit.xml");
  EXPECT_NE(std::string::npos,
            junit.find("<testsuite name=\"chrome, builtin engine, shard 1/1\" tests=\"3\" failures=\"2\""))
      << junit;
  EXPECT_NE(std::string::npos,
            junit.find(
                "<failure message=\"the total is wrong\" type=\"error\">fails.js:2 error the total is wrong\n"
                "expected 3, found 4</failure>"))
      << junit;
  // The bell is written as the four characters \x07, and the markup of the message is escaped, so
  // it stays text.
  EXPECT_NE(std::string::npos, junit.find("<system-out>odd.js:1 message a \\x07 bell &lt;b&gt;&amp;\n"))
      << junit;
}

// Records into a new file, then tries targets that must be refused. After the first recording the
// folder holds exactly three files: the page, the gestures and the test.
TEST(RecordOut, APlainFileNameIsWrittenWholeAndTheGesturesFileIsNeverReplaced) {
  const WorkFolder work;
  fs::copy_file(fs::path(QX_EXAMPLES) / "shop.html", work / "shop.html");
  const std::string gestures = R"({"page": "shop.html", "gestures": [{"click": "#gift"}]})";
  work.Write("gestures.json", gestures);
  const HostRun recorded =
      RunHost(work.Path(), {{"record", "gestures.json", "--out", "test.js"}, {}, {}, {}});
  EXPECT_EQ(0, recorded.status) << recorded.output;
  EXPECT_NE(std::string::npos, ReadFile(work / "test.js").find("page.find(\"#gift\").ClickChecked(true)"));
  // No temporary file stays beside it.
  EXPECT_EQ(3, std::distance(fs::directory_iterator(work.Path()), fs::directory_iterator()));

  // Two spellings of one file: comparing the names as text would let the second through.
  for (const char *out : {"gestures.json", "./gestures.json"}) {
    const HostRun refused = RunHost(work.Path(), {{"record", "gestures.json", "--out", out}, {}, {}, {}});
    EXPECT_EQ(2, refused.status) << refused.output;
    EXPECT_EQ(0u, refused.output.find("qxhost: --out names the gestures file gestures.json itself"))
        << refused.output;
    // The refusal has to come before the file is opened for writing, which would already have
    // emptied it.
    EXPECT_EQ(gestures, ReadFile(work / "gestures.json"));
  }
  // The folder of --out is not made on demand; the message names it, and the status is 2 as for
  // the refusals above.
  const HostRun nowhere =
      RunHost(work.Path(), {{"record", "gestures.json", "--out", "gone/test.js"}, {}, {}, {}});
  EXPECT_EQ(2, nowhere.status);
  EXPECT_EQ(0u,
            nowhere.output.find("qxhost: --out: cannot write gone/test.js: the folder gone does not exist"))
      << nowhere.output;
}

// Nothing is written by these calls, so they run in the test's current folder. Finding a text at
// position 0 means that the output starts with it, with no message ahead of it.
TEST(Usage, HelpAndVersionAreNoProductFolderAndTheListingSaysHowToRunATest) {
  for (const char *ask : {"help", "--help", "-h"}) {
    const HostRun run = RunHost(".", {{ask}, {}, {}, {}});
    EXPECT_EQ(0, run.status) << ask;
    EXPECT_EQ(0u, run.output.find("usage: qxhost [plugins] [product folder]\n")) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("qxhost run TEST.js|FOLDER...")) << run.output;
  }
  const HostRun version = RunHost(".", {{"--version"}, {}, {}, {}});
  EXPECT_EQ(0, version.status);
  EXPECT_EQ(0u, version.output.find("qxhost ")) << version.output;
  // An option taken for a product folder would end in a failed load.
  EXPECT_EQ(std::string::npos, version.output.find("cannot load"));
  const HostRun listing = RunHost(".", {{}, {}, {}, {}});
  EXPECT_EQ(0, listing.status) << listing.output;
  // Stops the test on short output, for which the size less 2 below could wrap around.
  ASSERT_GE(listing.output.size(), 60u);
  EXPECT_NE(std::string::npos, listing.output.find("plug-ins: 4\n"));
  // Takes the last line: the search backwards starts before the final newline and finds the one
  // that ends the line above. In "a\nb\n", of size 4, it starts at 2, finds 1 and yields "b\n".
  EXPECT_EQ("to run a test: qxhost run TEST.js (qxhost --help tells more)\n",
            listing.output.substr(listing.output.rfind('\n', listing.output.size() - 2) + 1));
}

}  // namespace
}  // namespace qx::host::testing
