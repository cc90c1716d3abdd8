// The page a browser window shows, as objects handed out to callers (the
// accessible objects of Presto) see it: cleared when the window shows
// another page or goes away, so a late caller finds nothing rather than a
// page that is gone.
#pragma once
#include "host/engine/page.h"

namespace qx::host::desktop {

struct PageLink {
  qx::host::engine::Page *page = nullptr;
};

}  // namespace qx::host::desktop
