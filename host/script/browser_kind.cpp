#include "host/script/browser_kind.h"

namespace qx::host::script {
namespace {

struct Named {
  BrowserKind kind;
  const char *name;
};

constexpr Named kBrowsers[] = {{BrowserKind::kChrome, "chrome"},
                               {BrowserKind::kChrome31, "chrome31"},
                               {BrowserKind::kOpera, "opera"},
                               {BrowserKind::kPresto, "presto"},
                               {BrowserKind::kSafari, "safari"}};

}  // namespace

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

const char *BrowserNames() { return "chrome|chrome31|opera|presto|safari"; }

}  // namespace qx::host::script
