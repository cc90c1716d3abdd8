// Writing the report and the merged log of a run's logs. `qxhost report
// LOGS.jsonl... --report FILE.html [--log MERGED.jsonl]` merges the logs of
// several shards into one; the exit status is the suite's (0, 1 or 2).
#pragma once
#include <filesystem>
#include <optional>
#include <vector>

#include "host/report/run_log.h"

namespace qx::host::program {

// Writes what is asked for and answers the suite's status. Throws
// std::runtime_error when a file cannot be written.
int WriteRunOutputs(const std::vector<report::TestLog> &tests,
                    const std::optional<std::filesystem::path> &log,
                    const std::optional<std::filesystem::path> &report);

int MergeReports(const std::vector<std::string> &arguments);

}  // namespace qx::host::program
