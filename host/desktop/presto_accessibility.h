// What Presto Opera shows to accessibility clients. Its pop-up list: the
// window, its client, a list that spans every row (scrolled with the
// list), the rows as list items and the scroll bar. Its page window: one
// client object per list box at the box's client area, holding the same
// list, items and scroll bar. Locations are screen coordinates, read when
// asked; the structure is that of the moment of the request.
#pragma once
#include <windows.h>

#include <memory>

#include "host/desktop/accessible_node.h"
#include "host/desktop/page_link.h"

namespace qx::host::desktop {

qx::com::ComPtr<AccessibleNode> PopupAccessibility(std::shared_ptr<PageLink> link, HWND popup);
qx::com::ComPtr<AccessibleNode> PageAccessibility(std::shared_ptr<PageLink> link, HWND view);

}  // namespace qx::host::desktop
