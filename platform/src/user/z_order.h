// The order of sibling windows, topmost first. Among top-level windows the
// topmost ones (WS_EX_TOPMOST) come before all others, and a window that
// rises takes the windows it owns along, just above itself.
#pragma once
#include "user/desktop_state.h"

namespace qx::platform::user {
// Places a window among its siblings: after is HWND_TOP, HWND_BOTTOM,
// HWND_TOPMOST, HWND_NOTOPMOST or a sibling to go just below. The caller
// holds the lock; the window may or may not be linked yet.
void PlaceWindow(Window *window, HWND after, bool withOwnedWindows);
void UnlinkWindow(Window *window);
}  // namespace qx::platform::user
