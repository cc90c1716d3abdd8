// `qxhost record GESTURES.json [--browser NAME] [--out TEST.js] [--engine
// builtin|chromium]`: performs the file's gestures as a user in the browser,
// the built-in engine's or the real one (in real time), while the host records,
// runs the events through the recorder components the plug-ins registered,
// and writes the test they make (to stdout without --out), which `qxhost
// run` plays. A gestures file that cannot be read or used ends with a
// message naming its line and status 2.
#pragma once
#include "host/program/run_options.h"

namespace qx::host::program {

int RecordTest(const RunOptions &options);

}  // namespace qx::host::program
