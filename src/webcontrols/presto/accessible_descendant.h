// The search through a window's accessible objects for the pieces the
// browser draws natively: list items, the list itself, its scroll bar.
#pragma once
#include <windows.h>
#include <oleacc.h>

#include <optional>

#include "qxcom/com_ptr.h"

namespace qxOpenAppHook {

// A point with both coordinates at this value filters nothing.
inline constexpr LONG kNoPointFilter = static_cast<LONG>(0x80000000);
inline constexpr POINT kAnyPoint = {kNoPointFilter, kNoPointFilter};
inline constexpr LONG kAnyRole = 0;
inline constexpr LONG kRoleListItem = ROLE_SYSTEM_LISTITEM;
inline constexpr LONG kFirstMatch = -1;
inline constexpr LONG kAnyDepth = -1;

// The object's own location on the screen (right and bottom just outside);
// nothing when it cannot be read.
std::optional<RECT> AccessibleLocation(IAccessible *object);

// The accessible object of the window itself; a failed host call, reported
// at location, when there is none.
qx::com::ComPtr<IAccessible> WindowAccessible(HWND window, int location);

// The descendant of parent, depth levels down at most, of the role that
// intersects rectangle (when given) or contains point, and is inside its
// parent when visibleOnly; ordinal counts the matches among the children of
// each parent separately. A location or role that cannot be read ends the
// whole search with none.
qx::com::ComPtr<IAccessible> FindAccessibleDescendant(IAccessible *parent, LONG role, const RECT *rectangle,
                                                      POINT point, LONG ordinal, LONG depth,
                                                      bool visibleOnly);

// The item's rectangle without the strip a visible scroll bar of the list covers:
// the item's right moves to the bar's left when the bar lies to the right of
// the item's left, else the item's left moves to the bar's right.
void CutScrollBar(IAccessible *list, RECT &item);

}  // namespace qxOpenAppHook
