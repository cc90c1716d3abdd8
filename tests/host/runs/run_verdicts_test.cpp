// Faults found while a run goes on: each a failed test with an error entry
// that says what happened, and a run that ends with exit status 1 or 2,
// never 0; the count line, the tests a folder and --grep choose, names
// that are no UTF-8.
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "qxtest/sanitizer.h"

#include "host_runs.h"

namespace qx::host::testing {
namespace {

namespace fs = std::filesystem;

std::string Text(const nlohmann::ordered_json &line, const char *key) {
  return line.is_object() && line.contains(key) && line[key].is_string() ? line[key].get<std::string>() : "";
}

// The status line of the test in the log, or -1.
int LoggedStatus(const fs::path &log, const std::string &test) {
  for (const auto &line : LogLines(log))
    if (line.is_object() && Text(line, "test") == test && line.contains("status"))
      return line["status"].get<int>();
  return -1;
}

TEST(RunVerdicts, AThrownValueOrASyntaxErrorIsShownWithItsLine) {
  const struct {
    const char *statement;
    const char *text;
  } cases[] = {
      {"throw \"a string\";",
       "The test stopped at a script error: a value that is no Error was thrown: \"a string\""},
      {"throw 42;", "The test stopped at a script error: a value that is no Error was thrown: 42"},
      {"throw null;", "The test stopped at a script error: a value that is no Error was thrown: null"},
      {"throw new Error(\"broken\");", "The test stopped at a script error: Error: broken"},
      {"let basket = [];",
       " (scripts are ECMAScript 5: no let or const, arrow functions, template strings or classes)"},
      {"var total = () => 3;", " (scripts are ECMAScript 5: no let or const"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.statement);
    const WorkFolder work;
    work.Write("throws.js", std::string("// Throws on line 3.\n\n") + c.statement + "\n");
    const HostRun run = RunHost(work.Path(), {{"run", "throws.js", "--log", "run.jsonl"}, {}, {}, {}});
    EXPECT_EQ(2, run.status) << run.output;
    const auto entries = LogEntries(work / "run.jsonl");
    ASSERT_EQ(1u, entries.size()) << run.output;
    EXPECT_NE(std::string::npos, Text(entries[0], "text").find(c.text)) << Text(entries[0], "text");
    EXPECT_EQ(3, entries[0].value("line", 0));
    EXPECT_EQ("throws.js", Text(entries[0], "file"));
  }
}

TEST(RunVerdicts, APageThatIsNoRegularFileFailsItsTestAtOnce) {
  const WorkFolder work;
  work.Write("opens.js", "host.browser().open(\"/dev/zero\");\n");
  const HostRun run = RunHost(work.Path(), {{"run", "opens.js", "--log", "run.jsonl"}, {}, {}, {}});
  EXPECT_EQ(2, run.status) << run.output;
  EXPECT_NE(std::string::npos, run.output.find("cannot read the page /dev/zero: it is not a regular file"))
      << run.output;
}

TEST(RunVerdicts, AFolderPlaysTheScriptsBelowItInNameOrderAndEndsWithTheCountLine) {
  const WorkFolder work;
  work.Fixture("passes.js", "suite/b.js");
  work.Fixture("fails.js", "suite/a/fails.js");
  work.Fixture("passes.js", "suite/c/passes.js");
  work.Write("suite/notes.txt", "not a test");
  const HostRun run = RunHost(work.Path(), {{"run", "suite", "--log", "run.jsonl"}, {}, {}, {}});
  EXPECT_EQ(1, run.status) << run.output;
  EXPECT_LT(run.output.find("suite/a/fails.js\n"), run.output.find("suite/b.js\n")) << run.output;
  EXPECT_LT(run.output.find("suite/b.js\n"), run.output.find("suite/c/passes.js\n")) << run.output;
  EXPECT_EQ(std::string::npos, run.output.find("notes.txt"));
  ASSERT_GE(run.output.size(), 19u);
  EXPECT_EQ("\n2 passed, 1 failed\n", run.output.substr(run.output.size() - 20)) << run.output;
  EXPECT_EQ(1, LoggedStatus(work / "run.jsonl", "suite/a/fails.js"));

  const HostRun chosen = RunHost(work.Path(), {{"run", "suite", "--grep", "pass"}, {}, {}, {}});
  EXPECT_EQ(0, chosen.status) << chosen.output;
  EXPECT_NE(std::string::npos, chosen.output.find("suite/c/passes.js\n"));
  EXPECT_EQ(std::string::npos, chosen.output.find("suite/b.js\n"));
  EXPECT_NE(std::string::npos, chosen.output.find("\n1 passed, 0 failed\n")) << chosen.output;
}

TEST(RunVerdicts, ATestNamedInNoUtf8PlaysAndIsShownWithReplacementCharacters) {
  const WorkFolder work;
  work.Fixture("fails.js", "caf\xE9.js");
  const HostRun run =
      RunHost(work.Path(), {{"run", "caf\xE9.js", "--log", "run.jsonl", "--junit", "junit.xml"}, {}, {}, {}});
  EXPECT_EQ(1, run.status) << run.output;
  EXPECT_NE(std::string::npos, run.output.find("caf\xEF\xBF\xBD.js\n")) << run.output;
  EXPECT_EQ(1, LoggedStatus(work / "run.jsonl", "caf\xEF\xBF\xBD.js"));
  EXPECT_EQ(2u, LogEntries(work / "run.jsonl").size());
}

TEST(RunVerdicts, ATestThatRunsOutOfMemoryOrCannotWriteItsResultFailsSayingWhy) {
  const struct {
    const char *what;
    const char *test;
    std::vector<std::string> options;
    std::vector<std::string> wrapper;
    const char *why;
  } cases[] = {
      {"past its memory limit",
       "grows.js",
       {"--memory-limit", "256"},
       {},
       "error   The test stopped at a script error: the test ran out of memory ("},
      // A temporary folder on a tmpfs of its own too small for the test's
      // journal, in a mount namespace of the run's own.
      {"a full temporary folder",
       "big_entry.js",
       {},
       {"unshare", "--mount", "sh", "-c", "mount -t tmpfs -o size=4k tmpfs \"$TMPDIR\" && exec \"$@\"", "sh"},
       "before it wrote the test's result: its journal could not be written (is the temporary folder "
       "full?)."},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    const WorkFolder work;
    work.Fixture(c.test);
    fs::create_directory(work / "tmp");
    std::vector<std::string> arguments{"run", c.test, "--log", "run.jsonl"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    if (!c.wrapper.empty() && getuid() != 0) {
      std::printf("skipped: a tmpfs of its own needs root\n");
      continue;
    }
    if (!c.options.empty() && qxtest::kUnderSanitizer) {
      std::printf("skipped: a host built with a sanitizer does not limit its tests' memory\n");
      continue;
    }
    const HostRun run =
        RunHost(work.Path(), {arguments, {{"TMPDIR", (work / "tmp").string()}}, c.wrapper, {}});
    EXPECT_EQ(2, run.status) << run.output;
    EXPECT_NE(std::string::npos, run.output.find(c.why)) << run.output;
    EXPECT_EQ(2, LoggedStatus(work / "run.jsonl", c.test)) << ReadFile(work / "run.jsonl");
    EXPECT_NE(std::string::npos, run.output.find("\n0 passed, 1 failed\n")) << run.output;
  }
}

}  // namespace
}  // namespace qx::host::testing
