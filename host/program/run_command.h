// `qxhost run TEST.js...`: each test of the shard in a process of its own
// (`qxhost play`), --jobs at a time, each stopped when it runs past the
// wall-clock limit; then the merged log and the report. With one job at a
// time a test prints straight to the terminal; with more, each test's
// output is printed whole when it ends, in the tests' order. Answers the
// suite's status: 0 no error, 1 an error logged, 2 a script error.
#pragma once
#include "host/program/run_options.h"

namespace qx::host::program {

int RunTests(const RunOptions &options);

}  // namespace qx::host::program
