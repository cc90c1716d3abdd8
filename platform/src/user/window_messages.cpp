// Messages are calls: SendMessageW runs the window procedure at once, on the
// calling thread; DefWindowProcW keeps the state that Windows keeps for a
// procedure that leaves a message to it.
#include <windows.h>

#include <algorithm>

#include "user/desktop_state.h"
#include "user/window_frame.h"

using qx::platform::user::Desktop;
using qx::platform::user::Window;

extern "C" LRESULT CallWindowProcW(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  // The procedure is called directly, without lock or lookup. A procedure installed over another
  // can thus pass messages on to the old one, where SendMessageW would call the new one again.
  return lpPrevWndFunc ? lpPrevWndFunc(hWnd, Msg, wParam, lParam) : 0;
}

extern "C" LRESULT SendMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  WNDPROC procedure;
  {
    std::lock_guard lock(Desktop::Instance().Mutex());
    const Window *window = Desktop::Instance().Lookup(hWnd);
    if (!window) return 0;
    // The pointer is copied under the lock and called after its release, because procedures call
    // functions that take the same mutex. A procedure replaced through SetWindowLongPtrW takes
    // effect from the next message.
    procedure = window->procedure;
  }
  return procedure ? procedure(hWnd, Msg, wParam, lParam) : 0;
}

namespace {

LRESULT CopyText(const std::u16string &text, WPARAM capacity, LPARAM buffer) {
  auto *out = reinterpret_cast<LPWSTR>(buffer);
  // The capacity includes the terminator, and testing for 0 keeps capacity - 1 from wrapping.
  // "Hello" with capacity 3 is stored as "He" and gives 2.
  if (!out || capacity == 0) return 0;
  const size_t count = std::min<size_t>(text.size(), capacity - 1);
  std::copy_n(text.data(), count, out);
  out[count] = 0;
  return static_cast<LRESULT>(count);
}

}  // namespace

extern "C" LRESULT DefWindowProcW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  switch (Msg) {
    case WM_NCCREATE:
    case WM_SETTEXT: {
      // At creation the text arrives inside the CREATESTRUCTW, so lParam must point to one; for
      // WM_SETTEXT it is the string itself and may be null.
      LPCWSTR text = Msg == WM_SETTEXT ? reinterpret_cast<LPCWSTR>(lParam)
                                       : reinterpret_cast<const CREATESTRUCTW *>(lParam)->lpszName;
      std::lock_guard lock(Desktop::Instance().Mutex());
      Window *window = Desktop::Instance().Lookup(hWnd);
      if (!window) return 0;
      // An integer resource id is not a readable pointer, so it is stored as empty text, as null
      // is.
      window->text = text && !IS_INTRESOURCE(text) ? text : u"";
      return TRUE;
    }
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: {
      std::lock_guard lock(Desktop::Instance().Mutex());
      const Window *window = Desktop::Instance().Lookup(hWnd);
      if (!window) return 0;
      // The length leaves out the terminator, so a buffer for WM_GETTEXT needs one more character.
      if (Msg == WM_GETTEXTLENGTH) return static_cast<LRESULT>(window->text.size());
      return CopyText(window->text, wParam, lParam);
    }
    case WM_NCCALCSIZE: {
      // wParam FALSE: lParam is the window rectangle, which becomes the client's.
      // wParam TRUE: the first of the three rectangles is.
      RECT *rect =
          wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS *>(lParam)->rgrc[0] : reinterpret_cast<RECT *>(lParam);
      DWORD style, exStyle;
      {
        std::lock_guard lock(Desktop::Instance().Mutex());
        const Window *window = Desktop::Instance().Lookup(hWnd);
        if (!window) return 0;
        style = window->style;
        exStyle = window->exStyle;
      }
      const RECT insets = qx::platform::user::FrameInsets(style, exStyle);
      rect->left += insets.left;
      rect->top += insets.top;
      // The left edge has already moved in, and the right is held to it, so a window narrower than
      // its frame gets an empty client area: 0..5 with insets of 4 becomes 4..4, not 4..1.
      rect->right = std::max(rect->left, rect->right - insets.right);
      rect->bottom = std::max(rect->top, rect->bottom - insets.bottom);
      return 0;
    }
    case WM_WINDOWPOSCHANGED: {
      const auto *pos = reinterpret_cast<const WINDOWPOS *>(lParam);
      SIZE size;
      POINT origin;
      {
        std::lock_guard lock(Desktop::Instance().Mutex());
        const Window *window = Desktop::Instance().Lookup(hWnd);
        if (!window) return 0;
        // The size and position come from the window, which SetWindowPos has already updated; of
        // the WINDOWPOS only the flags are used.
        size = qx::platform::user::ClientSize(window);
        origin = {window->rect.left + window->clientInsets.left, window->rect.top + window->clientInsets.top};
      }
      // WM_SIZE and WM_MOVE arise here, so a procedure that keeps WM_WINDOWPOSCHANGED to itself
      // does not get them after a SetWindowPos.
      if (!(pos->flags & SWP_NOSIZE)) SendMessageW(hWnd, WM_SIZE, SIZE_RESTORED, MAKELONG(size.cx, size.cy));
      if (!(pos->flags & SWP_NOMOVE)) SendMessageW(hWnd, WM_MOVE, 0, MAKELONG(origin.x, origin.y));
      return 0;
    }
    default:
      return 0;
  }
}
