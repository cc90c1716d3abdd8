// The non-client frame that a window's styles give it.
#pragma once
#include <windows.h>

namespace qx::platform::user {
// How far the client area lies inside the window rectangle on each side.
RECT FrameInsets(DWORD style, DWORD exStyle);
}  // namespace qx::platform::user
