// Points between the client areas of windows and the screen.
#include <windows.h>

#include "user/desktop_state.h"

using qx::platform::user::ClientOrigin;
using qx::platform::user::Desktop;
using qx::platform::user::Window;

namespace {

// The screen position of a window's client origin; null stands for the screen.
bool Origin(HWND handle, POINT *origin) {
  if (!handle) {
    *origin = {0, 0};
    return true;
  }
  // Lookup sets the last error for an unknown handle, so the callers can simply return their
  // failure value.
  const Window *window = Desktop::Instance().Lookup(handle);
  if (!window) return false;
  *origin = ClientOrigin(window);
  return true;
}

// A sign of 1 adds the client origin and -1 takes it away: with the origin at (100, 50), client
// point (10, 10) becomes (110, 60) on the screen, and back.
BOOL Shift(HWND hWnd, LPPOINT lpPoint, int sign) {
  std::lock_guard lock(Desktop::Instance().Mutex());
  POINT origin;
  // Refused here because Origin would accept null as the screen, a meaning that only
  // MapWindowPoints gives it.
  if (!hWnd) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  if (!hWnd || !Origin(hWnd, &origin)) return FALSE;
  if (!lpPoint) {
    SetLastError(ERROR_NOACCESS);
    return FALSE;
  }
  lpPoint->x += sign * origin.x;
  lpPoint->y += sign * origin.y;
  return TRUE;
}

}  // namespace

extern "C" BOOL ClientToScreen(HWND hWnd, LPPOINT lpPoint) { return Shift(hWnd, lpPoint, 1); }

extern "C" BOOL ScreenToClient(HWND hWnd, LPPOINT lpPoint) { return Shift(hWnd, lpPoint, -1); }

extern "C" int MapWindowPoints(HWND hWndFrom, HWND hWndTo, LPPOINT lpPoints, UINT cPoints) {
  std::lock_guard lock(Desktop::Instance().Mutex());
  POINT from, to;
  // Both origins are found before a point is touched, so a failure leaves the points unchanged. 0
  // is also the answer when the two origins coincide.
  if (!Origin(hWndFrom, &from) || !Origin(hWndTo, &to)) return 0;
  // From an origin of (100, 50) to one of (30, 20) the shift is (70, 30), so (5, 5) becomes (75,
  // 35). The result packs the low 16 bits of each, the horizontal shift in the low word.
  const LONG dx = from.x - to.x, dy = from.y - to.y;
  for (UINT i = 0; i < cPoints; ++i) {
    lpPoints[i].x += dx;
    lpPoints[i].y += dy;
  }
  return MAKELONG(dx, dy);
}
