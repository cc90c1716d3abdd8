// `qxhost play TEST.js --journal FILE`: plays one test in this process,
// as `run` does for each of its files: the library loaded from the product
// folder, the host's settings, the run's clock, the log printed as it is
// written and its lines appended to the journal file. Answers the test's
// status (0, 1 or 2), or one of the codes below when it could not write
// the test's result.
#pragma once
#include "host/program/run_options.h"

namespace qx::host::program {

// The journal file could not be written (a full disk): the test's result
// would be lost, so the process ends at once.
constexpr int kJournalUnwritable = 3;
// The test ran past the process's memory limit.
constexpr int kOutOfMemory = 4;

int PlayTest(const RunOptions &options);

}  // namespace qx::host::program
