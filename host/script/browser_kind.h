// The browsers a test can play in, by the names a command line and a script
// use: Chrome (current and version 31), Chromium-based Opera, Presto Opera
// and Safari.
#pragma once
#include <optional>
#include <span>
#include <string_view>

#include "host/browsers/browser.h"

namespace qx::host::script {

enum class BrowserKind { kChrome, kChrome31, kOpera, kPresto, kSafari };

std::optional<BrowserKind> BrowserNamed(std::string_view name);
const char *NameOf(BrowserKind kind);
// "chrome|chrome31|opera|presto|safari", for usage texts.
const char *BrowserNames();
// How the simulated browsers start it: their kind and major version.
browsers::BrowserSetup SetupOf(BrowserKind kind);

}  // namespace qx::host::script
