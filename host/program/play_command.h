// `qxhost play TEST.js --journal FILE`: plays one test in this process,
// as `run` does for each of its files: the library loaded from the product
// folder, the host's settings, the run's clock, the log printed as it is
// written and its lines appended to the journal file. Answers the test's
// status (0, 1 or 2).
#pragma once
#include "host/program/run_options.h"

namespace qx::host::program {

int PlayTest(const RunOptions &options);

}  // namespace qx::host::program
