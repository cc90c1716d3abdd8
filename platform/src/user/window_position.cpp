// Moving, sizing, stacking, showing and hiding windows, with
// WM_WINDOWPOSCHANGING before and WM_WINDOWPOSCHANGED after, as Windows
// sends them.
#include <windows.h>

#include <algorithm>

#include "user/desktop_state.h"
#include "user/z_order.h"

using qx::platform::user::Desktop;
using qx::platform::user::Window;

namespace {

bool ValidInsertAfter(HWND after, const Window *window) {
  // The caller holds the lock. The special values come first because they are places in the
  // z-order, not windows to look up.
  if (after == HWND_TOP || after == HWND_BOTTOM || after == HWND_TOPMOST || after == HWND_NOTOPMOST)
    return true;
  const Window *sibling = Desktop::Instance().Lookup(after);
  // Lookup has already set the last error for an unknown handle, so just the window with a
  // different parent needs one here.
  if (sibling && sibling->parent != window->parent) SetLastError(ERROR_INVALID_PARAMETER);
  return sibling && sibling->parent == window->parent;
}

}  // namespace

extern "C" BOOL SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy, UINT uFlags) {
  Desktop &desktop = Desktop::Instance();
  // The request is copied into a structure that the procedure may change in WM_WINDOWPOSCHANGING.
  // After that message the code reads pos, not the arguments.
  WINDOWPOS pos{hWnd, hWndInsertAfter, X, Y, cx, cy, uFlags};
  {
    std::lock_guard lock(desktop.Mutex());
    Window *window = desktop.Lookup(hWnd);
    if (!window) return FALSE;
    // With SWP_NOZORDER the insert-after handle is not checked, so callers that do not restack can
    // pass any value.
    if (window == desktop.Root() ||
        (!(uFlags & SWP_NOZORDER) && !ValidInsertAfter(hWndInsertAfter, window))) {
      if (window == desktop.Root()) SetLastError(ERROR_ACCESS_DENIED);
      return FALSE;
    }
  }
  if (!(uFlags & SWP_NOSENDCHANGING))
    SendMessageW(hWnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
  bool resized = false;
  {
    std::lock_guard lock(desktop.Mutex());
    // Looked up again, because the procedure may have destroyed the window while the lock was
    // free.
    Window *window = desktop.Lookup(hWnd);
    if (!window) return FALSE;
    RECT &rect = window->rect;
    if (!(pos.flags & SWP_NOMOVE)) {
      // A move shifts all four edges and so keeps the size: 10..110 moved to 30 becomes 30..130.
      // It must come before the sizing, which measures from the new left and top.
      OffsetRect(&rect, pos.x - rect.left, pos.y - rect.top);
    }
    if (!(pos.flags & SWP_NOSIZE)) {
      resized = true;
      rect.right = rect.left + std::max(0, pos.cx);
      rect.bottom = rect.top + std::max(0, pos.cy);
    }
    if (!(pos.flags & SWP_NOZORDER))
      qx::platform::user::PlaceWindow(window, pos.hwndInsertAfter, !(pos.flags & SWP_NOOWNERZORDER));
    if (pos.flags & SWP_SHOWWINDOW) window->style |= WS_VISIBLE;
    if (pos.flags & SWP_HIDEWINDOW) window->style &= ~static_cast<DWORD>(WS_VISIBLE);
  }
  // A plain move skips this, since the insets are distances from the window's edges and do not
  // change with its position. SWP_FRAMECHANGED forces it after a change of style.
  if (resized || (pos.flags & SWP_FRAMECHANGED)) {
    RECT outer;
    {
      std::lock_guard lock(desktop.Mutex());
      const Window *window = desktop.Lookup(hWnd);
      if (!window) return FALSE;
      outer = window->rect;
    }
    RECT client = outer;
    SendMessageW(hWnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&client));
    // This lock ends with the block, before the next message; SendMessageW would otherwise block
    // on the mutex. If the window has gone meanwhile, nothing is stored.
    std::lock_guard lock(desktop.Mutex());
    if (Window *window = desktop.Find(hWnd))
      window->clientInsets = {client.left - outer.left, client.top - outer.top, outer.right - client.right,
                              outer.bottom - client.bottom};
  }
  // Sent even when nothing changed. It carries the flags as the procedure left them, which decide
  // whether DefWindowProcW sends WM_SIZE and WM_MOVE.
  SendMessageW(hWnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
  return TRUE;
}

extern "C" BOOL MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL bRepaint) {
  // SWP_NOZORDER makes the HWND_TOP below meaningless, so the window keeps its place among its
  // siblings.
  const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (bRepaint ? 0 : SWP_NOREDRAW);
  return SetWindowPos(hWnd, HWND_TOP, X, Y, nWidth, nHeight, flags);
}

extern "C" BOOL ShowWindow(HWND hWnd, int nCmdShow) {
  bool wasVisible, child;
  {
    std::lock_guard lock(Desktop::Instance().Mutex());
    const Window *window = Desktop::Instance().Lookup(hWnd);
    if (!window) return FALSE;
    // The earlier visibility is what the function returns, so FALSE can also mean that a hidden
    // window has just been shown.
    wasVisible = window->style & WS_VISIBLE;
    child = window->style & WS_CHILD;
  }
  UINT flags = SWP_NOMOVE | SWP_NOSIZE;
  switch (nCmdShow) {
    case SW_HIDE:
      // Hiding a hidden window sends no messages.
      if (!wasVisible) return FALSE;
      SendMessageW(hWnd, WM_SHOWWINDOW, FALSE, 0);
      // The zeros for position and size are ignored, because flags holds SWP_NOMOVE and
      // SWP_NOSIZE.
      SetWindowPos(hWnd, HWND_TOP, 0, 0, 0, 0, flags | SWP_HIDEWINDOW | SWP_NOZORDER | SWP_NOACTIVATE);
      return TRUE;
    case SW_SHOWNORMAL:
    case SW_SHOW:
    case SW_RESTORE:
    case SW_SHOWDEFAULT:
      // These activate the window, and an active top-level window rises.
      if (child) flags |= SWP_NOZORDER | SWP_NOACTIVATE;
      break;
    case SW_SHOWNOACTIVATE:
    case SW_SHOWNA:
      // Shown where it stands, without rising, whether child or top-level.
      flags |= SWP_NOZORDER | SWP_NOACTIVATE;
      break;
    default:
      // Minimised and maximised windows are not kept here.
      SetLastError(nCmdShow > SW_SHOWDEFAULT || nCmdShow < 0 ? ERROR_INVALID_PARAMETER
                                                             : ERROR_CALL_NOT_IMPLEMENTED);
      return FALSE;
  }
  // A window that is already visible gets no second WM_SHOWWINDOW, but SetWindowPos still runs, so
  // SW_SHOW can bring a visible top-level window to the top.
  if (!wasVisible) SendMessageW(hWnd, WM_SHOWWINDOW, TRUE, 0);
  SetWindowPos(hWnd, HWND_TOP, 0, 0, 0, 0, flags | SWP_SHOWWINDOW);
  return wasVisible;
}

extern "C" BOOL GetWindowRect(HWND hWnd, LPRECT lpRect) {
  std::lock_guard lock(Desktop::Instance().Mutex());
  const Window *window = Desktop::Instance().Lookup(hWnd);
  if (!window) return FALSE;
  // The handle is checked before the pointer, so with both bad the last error is the one for the
  // handle.
  if (!lpRect) {
    SetLastError(ERROR_NOACCESS);
    return FALSE;
  }
  *lpRect = qx::platform::user::ScreenRect(window);
  return TRUE;
}

extern "C" BOOL GetClientRect(HWND hWnd, LPRECT lpRect) {
  std::lock_guard lock(Desktop::Instance().Mutex());
  const Window *window = Desktop::Instance().Lookup(hWnd);
  if (!window) return FALSE;
  if (!lpRect) {
    SetLastError(ERROR_NOACCESS);
    return FALSE;
  }
  // The client area is given in its own coordinates, so left and top are 0 and right and bottom
  // are its width and height. GetWindowRect answers in screen coordinates instead.
  const SIZE size = qx::platform::user::ClientSize(window);
  *lpRect = {0, 0, size.cx, size.cy};
  return TRUE;
}
