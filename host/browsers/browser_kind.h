// The browsers the host simulates, and what each is on the machine: its
// engine flavour, its process's modules (what the plug-ins recognise it
// by), the version it reports and whether its program file must carry a
// version resource (Opera's is read from "opera.exe").
#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "host/engine/engine.h"
#include "qxcom/wstring.h"

namespace qx::host::browsers {

enum class BrowserKind { kChrome, kChromiumOpera, kPrestoOpera, kSafari };

struct BrowserProfile {
  qx::host::engine::Flavour flavour;
  const WCHAR *title;                  // the frame's text
  const WCHAR *installFolder;          // where the modules live unless a program file is written
  std::vector<const WCHAR *> modules;  // in load order; the first is the program
  bool writesProgramFile;              // the program is a real file with a version resource
  int defaultMajorVersion;
  // The version's other parts, after the major one.
  std::uint16_t minor, build, patch;
};

const BrowserProfile &ProfileOf(BrowserKind kind);

// A browser as a command line and a script name it: "chrome" (the current
// Chrome), "chrome31" (Chrome 31), "opera" (Chromium-based), "presto" and
// "safari", each a kind at a major version.
struct NamedBrowser {
  const char *name;
  BrowserKind kind;
  int majorVersion;  // 0: the kind's usual one
};

std::optional<NamedBrowser> BrowserNamed(std::string_view name);
// "chrome", the browser when none is named.
const NamedBrowser &DefaultBrowser();
// "chrome|chrome31|opera|presto|safari", for usage texts.
const char *BrowserNames();

}  // namespace qx::host::browsers
