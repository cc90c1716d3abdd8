// The run as JUnit XML, the format CI servers show: a test suite per run
// (named by browser, engine and shard), a test case per test file, each
// error entry a failure that names its file and line, the other entries
// the case's output.
#pragma once
#include <ostream>
#include <vector>

#include "host/report/run_log.h"

namespace qx::host::report {

void WriteJunitReport(std::ostream &out, const std::vector<RunSection> &runs);

}  // namespace qx::host::report
