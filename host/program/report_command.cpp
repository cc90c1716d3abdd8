/*
 * Turns test logs into the files asked for and the suite's status, which is the last step of both
 * `run` and `report`.
 */
#include "host/program/report_command.h"

#include <cstdio>
#include <fstream>

#include "host/program/run_options.h"
#include "host/report/html_report.h"

namespace qx::host::program {

int WriteRunOutputs(const std::vector<report::TestLog> &tests,
                    const std::optional<std::filesystem::path> &log,
                    const std::optional<std::filesystem::path> &report) {
  if (log) {
    std::ofstream out(*log, std::ios::binary | std::ios::trunc);
    report::WriteRunLog(out, tests);
    // Checked once, after writing: a stream that could not be opened stays failed, so this catches
    // that case too.
    if (!out) throw std::runtime_error("cannot write the log " + log->string());
  }
  if (report) {
    std::ofstream out(*report, std::ios::binary | std::ios::trunc);
    report::WriteHtmlReport(out, tests);
    if (!out) throw std::runtime_error("cannot write the report " + report->string());
    std::printf("report: %s\n", report->string().c_str());
  }
  return report::RunStatus(tests);
}

int MergeReports(const std::vector<std::string> &arguments) {
  const RunOptions options = ReadRunOptions(arguments);
  // Arguments that are no options land in tests, so here that field holds the paths of the logs.
  if (options.tests.empty() || !options.report) throw UsageError("report takes logs and --report FILE.html");
  std::vector<std::filesystem::path> logs(options.tests.begin(), options.tests.end());
  std::vector<report::TestLog> tests;
  try {
    tests = report::ReadRunLogs(logs);
  } catch (const report::RunLogError &error) {
    // Becomes a usage error so that RunCommand prints the usage and answers 2.
    throw UsageError(error.what());
  }
  return WriteRunOutputs(tests, options.log, options.report);
}

}  // namespace qx::host::program
