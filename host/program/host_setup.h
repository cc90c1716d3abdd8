// The host as `play` and `record` set it up: the run's clock, chosen before
// the host is made (the real one for the real browser); unless the settings
// say otherwise, a wait for a control's state that gives up after 10 s and
// 100 ms after each action for the page to answer; and the library loaded
// from the product folder; the engine the options name.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "host/engine/engine.h"
#include "host/host.h"
#include "host/loader/plugin_library.h"
#include "host/program/run_options.h"

namespace qx::host::program {

void UseRunClock(const RunOptions &options);
void PrepareHost(Host &host, const RunOptions &options);
// Throws std::runtime_error, saying why, when the library does not load.
void LoadLibrary(PluginLibrary &library);
// The real browser's engine for `--engine chromium`, whose list boxes then
// show their selection in the colour the library looks for; `lost` is told
// why when the browser is lost, and ends the program. Nothing for the
// built-in engine.
std::unique_ptr<engine::Engine> MakeEngine(const RunOptions &options,
                                           std::function<void(const std::string &why)> lost);

}  // namespace qx::host::program
