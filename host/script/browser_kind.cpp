/*
 * Translates between a browser's kind, its name and the setup of its simulation, all by searching
 * the one table kBrowsers.
 */
#include "host/script/browser_kind.h"

namespace qx::host::script {
namespace {

using Simulated = browsers::BrowserKind;

struct Named {
  BrowserKind kind;
  const char *name;
  Simulated simulated;
  int majorVersion;  // 0: the simulated kind's usual one
};

// Each kind needs a row here, since the lookups below fall back to defaults for a kind without
// one. Chrome 31 differs from Chrome only in its version.
constexpr Named kBrowsers[] = {{BrowserKind::kChrome, "chrome", Simulated::kChrome, 0},
                               {BrowserKind::kChrome31, "chrome31", Simulated::kChrome, 31},
                               {BrowserKind::kOpera, "opera", Simulated::kChromiumOpera, 0},
                               {BrowserKind::kPresto, "presto", Simulated::kPrestoOpera, 0},
                               {BrowserKind::kSafari, "safari", Simulated::kSafari, 0}};

}  // namespace

// The match is exact and respects case: "Chrome" gives no browser.
std::optional<BrowserKind> BrowserNamed(std::string_view name) {
  for (const auto &browser : kBrowsers)
    if (name == browser.name) return browser.kind;
  return std::nullopt;
}

const char *NameOf(BrowserKind kind) {
  for (const auto &browser : kBrowsers)
    if (kind == browser.kind) return browser.name;
  return "chrome";
}

// A kind without a row leaves the setup as it was constructed.
browsers::BrowserSetup SetupOf(BrowserKind kind) {
  browsers::BrowserSetup setup;
  for (const auto &browser : kBrowsers)
    if (kind == browser.kind) {
      setup.kind = browser.simulated;
      setup.majorVersion = browser.majorVersion;
    }
  return setup;
}

// Written out by hand, so a new row in kBrowsers needs its name added here too.
const char *BrowserNames() { return "chrome|chrome31|opera|presto|safari"; }

}  // namespace qx::host::script
