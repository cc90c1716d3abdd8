// Writing the report, the JUnit file and the merged log of a run's logs.
// `qxhost report LOGS.jsonl... --report FILE.html [--junit FILE.xml] [--log
// MERGED.jsonl]` merges the logs of several runs (shards, browsers) into one,
// a section per run; the exit status is the worst run's (0, 1 or 2).
#pragma once
#include <filesystem>
#include <optional>
#include <vector>

#include "host/report/run_log.h"

namespace qx::host::program {

// Writes what is asked for and answers the runs' status. Throws
// std::runtime_error when a file cannot be written.
int WriteRunOutputs(const std::vector<report::RunSection> &runs,
                    const std::optional<std::filesystem::path> &log,
                    const std::optional<std::filesystem::path> &report,
                    const std::optional<std::filesystem::path> &junit);

// The run's last line: "N passed, N failed", every test of every run counted.
void PrintCountLine(const std::vector<report::RunSection> &runs);

int MergeReports(const std::vector<std::string> &arguments);

}  // namespace qx::host::program
