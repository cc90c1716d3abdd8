// The browsers the host simulates, and what each is on the machine: its
// engine flavour, its process's modules (what the plug-ins recognise it
// by), the version it reports and whether its program file must carry a
// version resource (Opera's is read from "opera.exe").
#pragma once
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

}  // namespace qx::host::browsers
