// The runs of a report, each a section of its own headed by what it was
// played on (browser, engine, shard) and its verdict, which says too when
// the run was interrupted or its log ends before the run did; the overall
// verdict, the worst, above them.
#pragma once
#include <ostream>
#include <vector>

#include "host/report/run_log.h"

namespace qx::host::report {

void WriteRunsHtml(std::ostream &out, const std::vector<RunSection> &runs);
// "chrome, builtin engine, shard 1/2"; "a run" for a log that names none.
std::string RunLabelText(const RunLabel &label);
// The verdict of a run as words.
std::string RunVerdictText(const RunSection &run);

}  // namespace qx::host::report
