/*
 * Turns a browser's name into a kind and a version, and a kind into its fixed profile.
 * BrowserNamed or DefaultBrowser yields an entry of the name table, and that entry's kind selects
 * one of the profiles in ProfileOf. A major version of 0 passes through unchanged, since
 * Browsers::Open is where it is replaced by the profile's default. The table and the profiles last
 * until the program ends, so references to them can be kept.
 */
#include "host/browsers/browser_kind.h"

namespace qx::host::browsers {
namespace {

// DefaultBrowser returns the first entry, so the order matters. BrowserNames repeats these names
// by hand and has to change along with them.
constexpr NamedBrowser kNamedBrowsers[] = {{"chrome", BrowserKind::kChrome, 0},
                                           {"chrome31", BrowserKind::kChrome, 31},
                                           {"opera", BrowserKind::kChromiumOpera, 0},
                                           {"presto", BrowserKind::kPrestoOpera, 0},
                                           {"safari", BrowserKind::kSafari, 0}};

}  // namespace

// The whole name must match, case included: "chrome31" is found, "Chrome" and an empty name give
// nullopt.
std::optional<NamedBrowser> BrowserNamed(std::string_view name) {
  for (const auto &browser : kNamedBrowsers)
    if (name == browser.name) return browser;
  return std::nullopt;
}

const NamedBrowser &DefaultBrowser() { return kNamedBrowsers[0]; }

const char *BrowserNames() { return "chrome|chrome31|opera|presto|safari"; }

// The profiles are local statics because their module vectors are filled at run time; they are
// built on the first call and shared by later ones.
const BrowserProfile &ProfileOf(BrowserKind kind) {
  using qx::host::engine::Flavour;
  // The numbers after the modules and the flag are major, minor, build and patch, so this is
  // 32.0.1700.76. Opening "chrome31" replaces just the major part.
  static const BrowserProfile kChrome{Flavour::kChrome,
                                      OLESTR("Google Chrome"),
                                      OLESTR("C:\\Program Files\\Google\\Chrome\\Application"),
                                      {OLESTR("chrome.exe"), OLESTR("chrome.dll")},
                                      false,
                                      32,
                                      0,
                                      1700,
                                      76};
  // Opera tells its engine by the version of opera.exe: 15 and later are
  // Chromium-based, earlier ones Presto, which also loads opera.dll.
  static const BrowserProfile kChromiumOpera{Flavour::kChromiumOpera,
                                             OLESTR("Opera"),
                                             OLESTR(""),
                                             {OLESTR("opera.exe"), OLESTR("opera_browser.dll")},
                                             true,
                                             20,
                                             0,
                                             1387,
                                             91};
  // This one is 12.17.1863.0. The default major has to stay below 15 here, and at 15 or above for
  // kChromiumOpera, or the version in opera.exe would contradict the flavour and the modules.
  static const BrowserProfile kPresto{Flavour::kPrestoOpera,
                                      OLESTR("Opera"),
                                      OLESTR(""),
                                      {OLESTR("opera.exe"), OLESTR("opera.dll")},
                                      true,
                                      12,
                                      17,
                                      1863,
                                      0};
  static const BrowserProfile kSafari{Flavour::kSafari,
                                      OLESTR("Safari"),
                                      OLESTR("C:\\Program Files\\Safari"),
                                      {OLESTR("Safari.exe"), OLESTR("WebKit.dll")},
                                      false,
                                      5,
                                      1,
                                      7,
                                      0};
  switch (kind) {
    case BrowserKind::kChromiumOpera:
      return kChromiumOpera;
    case BrowserKind::kPrestoOpera:
      return kPresto;
    case BrowserKind::kSafari:
      return kSafari;
    // Chrome leaves the switch for the return below, which also serves a value that matches no
    // enumerator.
    case BrowserKind::kChrome:
      break;
  }
  return kChrome;
}

}  // namespace qx::host::browsers
