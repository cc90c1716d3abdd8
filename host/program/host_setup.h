// The host as `play` and `record` set it up: the run's clock, chosen before
// the host is made (the real one for the real browser); unless the settings
// say otherwise, a wait for a control's state that gives up after 10 s and
// 100 ms after each action for the page to answer; and the library loaded
// from the product folder.
#pragma once
#include "host/host.h"
#include "host/loader/plugin_library.h"
#include "host/program/run_options.h"

namespace qx::host::program {

void UseRunClock(const RunOptions &options);
void PrepareHost(Host &host, const RunOptions &options);
// Throws std::runtime_error, saying why, when the library does not load.
void LoadLibrary(PluginLibrary &library);

}  // namespace qx::host::program
