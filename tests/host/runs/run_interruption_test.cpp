// A run stopped from outside: by SIGINT or SIGTERM it stops its tests,
// ends its log saying so and leaves no temporary file; killed outright, it
// leaves the log of the entries so far, which `qxhost report` marks as
// incomplete.
#include <signal.h>

#include <filesystem>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "host_runs.h"

namespace qx::host::testing {
namespace {

namespace fs = std::filesystem;

TEST(RunInterruption, ASignalStopsTheTestsAndEndsTheLogSayingSo) {
  for (int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    const WorkFolder work;
    work.Fixture("passes.js", "a.js");
    work.Fixture("never_ends.js", "b.js");
    work.Fixture("passes.js", "c.js");
    fs::create_directory(work / "tmp");
    StartedHost host(work.Path(),
                     {{"run", "a.js", "b.js", "c.js", "--log", "run.jsonl"},
                      {{"TMPDIR", (work / "tmp").string()}},
                      {},
                      {}},
                     work / "out.txt");
    ASSERT_TRUE(AwaitText(work / "run.jsonl", "\"started\"")) << ReadFile(work / "out.txt");
    host.Signal(signal);
    EXPECT_EQ(2, host.Wait()) << ReadFile(work / "out.txt");

    const auto lines = LogLines(work / "run.jsonl");
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(nlohmann::ordered_json({{"end", "interrupted"}}), lines.back());
    const auto entries = LogEntries(work / "run.jsonl");
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(std::string("The test was stopped: the run was interrupted by ") +
                  (signal == SIGINT ? "SIGINT" : "SIGTERM") + ".",
              entries.back()["text"].get<std::string>());
    EXPECT_EQ("b.js", entries.back()["test"].get<std::string>());
    const std::string output = ReadFile(work / "out.txt");
    EXPECT_EQ(std::string::npos, output.find("c.js\n")) << "no test starts after the signal\n" << output;
    EXPECT_NE(std::string::npos, output.find("the run was interrupted\n1 passed, 1 failed\n")) << output;
    EXPECT_TRUE(fs::is_empty(work / "tmp")) << "the temporary files removed";
  }
}

TEST(RunInterruption, ARunKilledAtAnyMomentLeavesTheLogSoFarWhichTheReportMarksIncomplete) {
  const WorkFolder work;
  for (const char *name : {"a.js", "b.js", "c.js", "d.js"}) work.Fixture("fails.js", name);
  // The moment is random, and so the log may end anywhere, within a line too.
  std::mt19937 random(std::random_device{}());
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    fs::remove(work / "run.jsonl");
    StartedHost host(work.Path(), {{"run", "a.js", "b.js", "c.js", "d.js", "--log", "run.jsonl"}, {}, {}, {}},
                     work / "out.txt");
    ASSERT_TRUE(AwaitText(work / "run.jsonl", "{\"run\":"));
    std::this_thread::sleep_for(
        std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 400)(random)));
    host.Signal(SIGKILL);
    const int killed = host.Wait();
    const std::string log = ReadFile(work / "run.jsonl");
    if (killed != 128 + SIGKILL) {
      EXPECT_EQ(1, killed);  // the run ended before the signal: a complete log
      continue;
    }
    const HostRun report =
        RunHost(work.Path(),
                {{"report", "run.jsonl", "--report", "report.html", "--log", "merged.jsonl"}, {}, {}, {}});
    EXPECT_EQ(2, report.status) << report.output << log;
    EXPECT_NE(
        std::string::npos,
        report.output.find("chrome, builtin engine, shard 1/1: incomplete: the log ends before the run did"))
        << report.output;
    EXPECT_NE(std::string::npos,
              ReadFile(work / "report.html").find("incomplete: the log ends before the run did"));
    // Every whole entry is kept; a line cut as it was written is dropped.
    const std::string kept = log.substr(0, log.rfind('\n') + 1);
    EXPECT_EQ(LogEntries(work / "merged.jsonl").size(), LogEntries(work.Write("kept.jsonl", kept)).size())
        << log;
  }
}

TEST(RunInterruption, ATestStoppedAtTheTimeLimitLeavesNoTemporaryFile) {
  const WorkFolder work;
  work.Fixture("never_ends.js", "a.js");
  fs::create_directory(work / "tmp");
  const HostRun run = RunHost(
      work.Path(), {{"run", "a.js", "--time-limit", "1"}, {{"TMPDIR", (work / "tmp").string()}}, {}, {}});
  EXPECT_EQ(2, run.status) << run.output;
  EXPECT_NE(std::string::npos, run.output.find("did not end within the run's limit of 1 s")) << run.output;
  EXPECT_TRUE(fs::is_empty(work / "tmp"));
}

}  // namespace
}  // namespace qx::host::testing
