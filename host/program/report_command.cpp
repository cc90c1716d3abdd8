/*
 * Writes a set of runs out as a merged log, an HTML report and a JUnit file, whichever were asked
 * for, and derives one status from them. A fresh run and a merge of older logs share this path:
 * the merge first reads its logs into run sections, then goes through the same writer. A file that
 * cannot be written throws, so the outputs after it are not attempted.
 */
#include "host/program/report_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>

#include "host/program/run_checks.h"
#include "host/program/run_options.h"
#include "host/report/html_report.h"
#include "host/report/html_runs.h"
#include "host/report/junit_report.h"

namespace qx::host::program {
namespace {

namespace fs = std::filesystem;

// The file written whole, its every write checked.
void WriteFile(const fs::path &file, const char *what, const std::function<void(std::ostream &)> &write) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (out) write(out);
  // Closed before the check, because a full disk may show only when the last buffered bytes are
  // written.
  out.close();
  if (!out)
    throw std::runtime_error(std::string("cannot write the ") + what + " " + file.string() + ": " +
                             std::strerror(errno));
}

}  // namespace

int WriteRunOutputs(const std::vector<report::RunSection> &runs, const std::optional<fs::path> &log,
                    const std::optional<fs::path> &report, const std::optional<fs::path> &junit) {
  // `run` passes no log here, as its recorder was given that path already.
  if (log) WriteFile(*log, "log", [&runs](std::ostream &out) { report::WriteRunLog(out, runs); });
  if (report) {
    WriteFile(*report, "report", [&runs](std::ostream &out) { report::WriteHtmlReport(out, runs); });
    std::printf("report: %s\n", report->string().c_str());
  }
  if (junit)
    WriteFile(*junit, "JUnit file", [&runs](std::ostream &out) { report::WriteJunitReport(out, runs); });
  return report::RunStatus(runs);
}

void PrintCountLine(const std::vector<report::RunSection> &runs) {
  int passed = 0, failed = 0;
  // Statuses 1 and 2 both count as failed: tests with 0, 1 and 2 give "1 passed, 2 failed".
  for (const auto &run : runs)
    for (const auto &test : run.tests) (test.status == 0 ? passed : failed) += 1;
  std::printf("%d passed, %d failed\n", passed, failed);
}

int MergeReports(const std::vector<std::string> &arguments) {
  const RunOptions options = ReadRunOptions(arguments);
  if (options.tests.empty() || !(options.report || options.junit || options.log))
    throw UsageError("report takes logs and --report FILE.html, --junit FILE.xml or --log FILE.jsonl");
  // All targets are checked before a log is read, so a bad path is refused before any output is
  // written.
  for (const auto &[file, option] :
       {std::pair{options.log, "--log"}, {options.report, "--report"}, {options.junit, "--junit"}})
    if (file) CheckOutputFile(*file, option);
  // The option reader collects every argument that is no option as a test; here these are the
  // logs.
  std::vector<fs::path> logs(options.tests.begin(), options.tests.end());
  std::vector<report::RunSection> runs;
  try {
    // All logs are read before an output is opened, since opening truncates the file.
    runs = report::ReadRunLogs(logs);
  } catch (const report::RunLogError &error) {
    throw RunRefused(error.what());
  }
  for (const auto &run : runs)
    std::printf("%s: %s\n", report::RunLabelText(run.label).c_str(), report::RunVerdictText(run).c_str());
  const int status = WriteRunOutputs(runs, options.log, options.report, options.junit);
  PrintCountLine(runs);
  return status;
}

}  // namespace qx::host::program
