// What a window holds: styles, the procedure, the application's value and
// extra bytes, its class name, its text, and the thread that made it.
#include <windows.h>

#include <algorithm>
#include <cstring>

#include "user/desktop_state.h"

using qx::platform::user::Desktop;
using qx::platform::user::Window;

namespace {

// The slot of a window value; width is the size the caller reads or writes.
LONG_PTR *Slot(Window *window, int index) {
  // The result points into the window itself, so it may be used only while the caller still holds
  // the lock.
  switch (index) {
    case GWLP_WNDPROC:
      return reinterpret_cast<LONG_PTR *>(&window->procedure);
    case GWLP_HINSTANCE:
      return reinterpret_cast<LONG_PTR *>(&window->instance);
    case GWLP_ID:
      return &window->id;
    case GWLP_USERDATA:
      return &window->userData;
    default:
      return nullptr;
  }
}

// The sign is tested first, since a negative index cast to size_t would become huge. With 8 extra
// bytes, index 4 fits a 4-byte value (4 + 4 = 8) but not an 8-byte one (4 + 8 = 12).
bool ExtraBytesFit(const Window *window, int index, size_t width) {
  return index >= 0 && static_cast<size_t>(index) + width <= window->extraBytes.size();
}

// Reads and, when newValue is given, writes a value; answers the old one.
LONG_PTR Access(HWND hWnd, int index, size_t width, const LONG_PTR *newValue) {
  // One hold of the lock covers the lookup, the read and the write, so the old value returned is
  // the one replaced. No message is sent: a new style leaves clientInsets as they were until
  // SetWindowPos recomputes them, for instance with SWP_FRAMECHANGED.
  std::lock_guard lock(Desktop::Instance().Mutex());
  Window *window = Desktop::Instance().Lookup(hWnd);
  // A stored zero also returns 0. Success does not clear the last error, so a caller who must tell
  // the two apart has to clear it beforehand.
  if (!window) return 0;
  if (index == GWL_STYLE || index == GWL_EXSTYLE) {
    DWORD &style = index == GWL_STYLE ? window->style : window->exStyle;
    // Styles are 32 bits at either width. Going through LONG extends the sign, so a style with
    // WS_POPUP (0x80000000) comes back negative from the LONG_PTR calls too.
    const LONG old = static_cast<LONG>(style);
    if (newValue) style = static_cast<DWORD>(*newValue);
    // A top-level window always clips its siblings.
    if (index == GWL_STYLE && qx::platform::user::IsTopLevel(window)) style |= WS_CLIPSIBLINGS;
    return old;
  }
  // The named values all have negative indices, so an index from 0 up is a byte offset into the
  // extra bytes.
  if (index >= 0) {
    if (!ExtraBytesFit(window, index, width)) {
      SetLastError(ERROR_INVALID_INDEX);
      return 0;
    }
    LONG_PTR old = 0;
    // A LONG access touches just four bytes and leaves its neighbours alone. memcpy is used
    // because the offset need not be aligned, for example 2. A plain read writes the same bytes
    // back.
    if (width == sizeof(LONG)) {
      LONG value;
      std::memcpy(&value, window->extraBytes.data() + index, sizeof value);
      old = value;
      value = newValue ? static_cast<LONG>(*newValue) : value;
      std::memcpy(window->extraBytes.data() + index, &value, sizeof value);
    } else {
      std::memcpy(&old, window->extraBytes.data() + index, sizeof old);
      if (newValue) std::memcpy(window->extraBytes.data() + index, newValue, sizeof *newValue);
    }
    return old;
  }
  LONG_PTR *slot = Slot(window, index);
  // A pointer does not fit the 32-bit calls (as in 64-bit Windows).
  const bool pointer = index == GWLP_WNDPROC || index == GWLP_HINSTANCE;
  // Where LONG_PTR is itself 4 bytes wide, the width test is never true and the 32-bit calls reach
  // the pointers as well.
  if (!slot || (pointer && width < sizeof(LONG_PTR))) {
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
  }
  const LONG_PTR old = *slot;
  // A 32-bit write replaces the whole slot with the sign-extended value: storing -1 in
  // GWLP_USERDATA sets all 64 bits, and the old upper half is lost.
  if (newValue) *slot = width == sizeof(LONG) ? static_cast<LONG>(*newValue) : *newValue;
  return width == sizeof(LONG) ? static_cast<LONG>(old) : old;
}

}  // namespace

extern "C" LONG GetWindowLongW(HWND hWnd, int nIndex) {
  return static_cast<LONG>(Access(hWnd, nIndex, sizeof(LONG), nullptr));
}

extern "C" LONG SetWindowLongW(HWND hWnd, int nIndex, LONG dwNewLong) {
  // Access reads a full LONG_PTR through the pointer, so the LONG is widened into a local of that
  // type first.
  const LONG_PTR value = dwNewLong;
  return static_cast<LONG>(Access(hWnd, nIndex, sizeof(LONG), &value));
}

extern "C" LONG_PTR GetWindowLongPtrW(HWND hWnd, int nIndex) {
  return Access(hWnd, nIndex, sizeof(LONG_PTR), nullptr);
}

extern "C" LONG_PTR SetWindowLongPtrW(HWND hWnd, int nIndex, LONG_PTR dwNewLong) {
  return Access(hWnd, nIndex, sizeof(LONG_PTR), &dwNewLong);
}

extern "C" BOOL IsWindow(HWND hWnd) {
  // This gives the bare answer; GetWindowTextW and SetWindowTextW set the last error themselves
  // when it is false.
  std::lock_guard lock(Desktop::Instance().Mutex());
  return Desktop::Instance().Find(hWnd) != nullptr;
}

extern "C" BOOL IsWindowVisible(HWND hWnd) {
  std::lock_guard lock(Desktop::Instance().Mutex());
  const Window *window = Desktop::Instance().Find(hWnd);
  return window && qx::platform::user::Visible(window);
}

extern "C" int GetClassNameW(HWND hWnd, LPWSTR lpClassName, int nMaxCount) {
  std::lock_guard lock(Desktop::Instance().Mutex());
  const Window *window = Desktop::Instance().Lookup(hWnd);
  if (!window) return 0;
  if (!lpClassName || nMaxCount <= 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  const std::u16string &name = window->windowClass->name;
  // One place is kept for the terminator, and nMaxCount is at least 1 here, so the subtraction
  // cannot wrap. A six-letter name with nMaxCount 4 is cut to three letters, and 3 is returned.
  const size_t count = std::min(name.size(), static_cast<size_t>(nMaxCount) - 1);
  std::copy_n(name.data(), count, lpClassName);
  lpClassName[count] = 0;
  return static_cast<int>(count);
}

extern "C" int GetWindowTextW(HWND hWnd, LPWSTR lpString, int nMaxCount) {
  // The buffer is emptied before any check, so the caller has a valid string even if the handle is
  // bad or the window procedure ignores WM_GETTEXT.
  if (lpString && nMaxCount > 0) *lpString = 0;
  if (!IsWindow(hWnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  if (!lpString || nMaxCount <= 0) return 0;
  // The text is asked of the window procedure, not read from the Window, so a procedure can supply
  // its own. DefWindowProcW answers with the stored text.
  return static_cast<int>(
      SendMessageW(hWnd, WM_GETTEXT, static_cast<WPARAM>(nMaxCount), reinterpret_cast<LPARAM>(lpString)));
}

extern "C" int GetWindowTextLengthW(HWND hWnd) {
  return static_cast<int>(SendMessageW(hWnd, WM_GETTEXTLENGTH, 0, 0));
}

extern "C" BOOL SetWindowTextW(HWND hWnd, LPCWSTR lpString) {
  if (!IsWindow(hWnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  // The result is the procedure's own: DefWindowProcW gives TRUE once it has stored the text, and
  // takes a null string as empty text.
  return SendMessageW(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString)) != 0;
}

extern "C" DWORD GetWindowThreadProcessId(HWND hWnd, LPDWORD lpdwProcessId) {
  std::lock_guard lock(Desktop::Instance().Mutex());
  const Window *window = Desktop::Instance().Lookup(hWnd);
  if (!window) return 0;
  // Every window here belongs to this process, so its id is the current one. For an invalid handle
  // the output is left untouched.
  if (lpdwProcessId) *lpdwProcessId = GetCurrentProcessId();
  return window->threadId;
}
