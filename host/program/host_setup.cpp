/*
 * Carries the run options into the parts of a run: the clock, the host's option store, the plug-in
 * library and the browser engine. Each function stands alone and keeps no state here. The clock
 * and the engine both depend on the chosen engine kind, so they must be given the same options.
 */
#include "host/program/host_setup.h"

#include <chrono>
#include <stdexcept>

#include "host/engine/chromium/chromium_engine.h"
#include "host/loader/load_failure.h"
#include "host/loader/product_folder.h"
#include "host/options/settings_file.h"
#include "qxcom/utf8.h"
#include "qxidentifiers.h"
#include "qxwin/clock.h"

namespace qx::host::program {

void UseRunClock(const RunOptions &options) {
  // The real browser answers in real time.
  if (options.realTime || options.engine == EngineKind::kChromium)
    qx::platform::UseRealClock();
  else
    qx::platform::UseVirtualClock();
}

void PrepareHost(Host &host, const RunOptions &options) {
  host.Calls().KeepNothing();
  // Defaults go in before the settings file is loaded, so that a file naming either option
  // replaces its value.
  for (const auto &[option, milliseconds] : {std::pair{qx::contract::kStateChangeTimeoutOption, 10000},
                                             {qx::contract::kDelayBetweenEventsOption, 100}}) {
    VARIANT value{};
    value.vt = VT_I4;
    value.lVal = milliseconds;
    host.Options().Set(option, value);
  }
  if (options.settings) LoadSettingsFile(host.Options(), *options.settings);
}

// Failure becomes an exception naming the library's path and the reason, so a normal return means
// that Load succeeded.
void LoadLibrary(PluginLibrary &library) {
  const qx::com::WString folder = FindProductFolder(std::nullopt);
  if (const HRESULT hr = library.Load(folder); FAILED(hr))
    throw std::runtime_error("cannot load " + qx::com::ToUtf8(library.LibraryPath()) + ": " +
                             qx::com::ToUtf8(LoadFailureText(hr, library.RefusalAccount())));
}

// Null for any engine kind but Chromium, so the caller has to check. `lost` is moved into the
// engine's settings and is dropped uncalled when null is returned.
std::unique_ptr<engine::Engine> MakeEngine(const RunOptions &options,
                                           std::function<void(const std::string &why)> lost) {
  if (options.engine != EngineKind::kChromium) return nullptr;
  engine::chromium::UseListBoxHighlight();
  engine::chromium::ChromiumSettings settings;
  settings.callLimit = std::chrono::seconds(options.browserCallLimitSeconds);
  settings.lost = std::move(lost);
  return std::make_unique<engine::chromium::ChromiumEngine>(std::move(settings));
}

}  // namespace qx::host::program
