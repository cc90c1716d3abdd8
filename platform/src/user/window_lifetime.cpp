// Creating and destroying windows, with the messages Windows sends on the
// way: WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE and WM_MOVE; then
// WM_DESTROY (the window before its children) and WM_NCDESTROY (the children
// before the window).
#include <windows.h>

#include <algorithm>

#include "user/desktop_state.h"
#include "user/z_order.h"

using qx::platform::user::Desktop;
using qx::platform::user::Window;

namespace {

// Windows' own additions to the styles asked for.
void CompleteStyles(DWORD *style, DWORD *exStyle) {
  // A window that is neither child nor popup gets a caption: style 0 becomes WS_CLIPSIBLINGS |
  // WS_CAPTION. This must come before the edge test below, because WS_CAPTION contains WS_DLGFRAME
  // and so brings WS_EX_WINDOWEDGE with it.
  if (!(*style & WS_CHILD)) {
    *style |= WS_CLIPSIBLINGS;
    if (!(*style & WS_POPUP)) *style |= WS_CAPTION;
  }
  if ((*exStyle & WS_EX_DLGMODALFRAME) || (*style & (WS_DLGFRAME | WS_THICKFRAME)))
    *exStyle |= WS_EX_WINDOWEDGE;
}

// Handles outlive the lock where pointers may not: a procedure may free a window while a caller
// loops, and its handle is then simply not found.
std::vector<HWND> Handles(const std::vector<Window *> &windows) {
  std::vector<HWND> handles;
  for (const Window *w : windows) handles.push_back(w->handle);
  return handles;
}

void SendDestroy(HWND handle) {
  SendMessageW(handle, WM_DESTROY, 0, 0);
  // The children are listed after WM_DESTROY has returned, so those the procedure destroyed or
  // added in it are accounted for.
  std::vector<HWND> children;
  {
    std::lock_guard lock(Desktop::Instance().Mutex());
    if (const Window *window = Desktop::Instance().Find(handle)) children = Handles(window->children);
  }
  for (HWND child : children) SendDestroy(child);
}

void FreeWindow(HWND handle) {
  std::vector<HWND> children;
  {
    std::lock_guard lock(Desktop::Instance().Mutex());
    if (const Window *window = Desktop::Instance().Find(handle)) children = Handles(window->children);
  }
  // Children go first, depth first: for a window with a child and a grandchild, the grandchild is
  // freed, then the child, then the window. A child's parent pointer thus stays valid until the
  // child is gone.
  for (HWND child : children) FreeWindow(child);
  // The window can still be found during this message, so its procedure can read its user data one
  // last time. It is looked up again afterwards because the procedure may have freed it.
  SendMessageW(handle, WM_NCDESTROY, 0, 0);
  std::lock_guard lock(Desktop::Instance().Mutex());
  Desktop &desktop = Desktop::Instance();
  Window *window = desktop.Find(handle);
  if (!window) return;
  // Remove comes last, since the two steps before it still use the window.
  qx::platform::user::UnlinkWindow(window);
  window->windowClass->windows--;
  desktop.Remove(window);
}

std::vector<HWND> OwnedWindows(HWND owner) {
  std::lock_guard lock(Desktop::Instance().Mutex());
  std::vector<HWND> owned;
  // Searching the root's children is enough, because CreateWindowExW gives an owner to top-level
  // windows only.
  for (const Window *w : Desktop::Instance().Root()->children)
    if (w->owner && w->owner->handle == owner) owned.push_back(w->handle);
  return owned;
}

}  // namespace

extern "C" BOOL DestroyWindow(HWND hWnd) {
  {
    std::lock_guard lock(Desktop::Instance().Mutex());
    Window *window = Desktop::Instance().Lookup(hWnd);
    if (!window) return FALSE;
    if (window == Desktop::Instance().Root()) {
      SetLastError(ERROR_ACCESS_DENIED);
      return FALSE;
    }
    // A procedure that calls DestroyWindow on this window again, say from WM_DESTROY, gets TRUE at
    // once and starts no second round.
    if (window->destroying) return TRUE;
    window->destroying = true;
  }
  // Owned windows are destroyed completely before their owner gets WM_DESTROY, and the recursion
  // takes in the windows that they own in turn.
  for (HWND owned : OwnedWindows(hWnd)) DestroyWindow(owned);
  SendDestroy(hWnd);
  FreeWindow(hWnd);
  return TRUE;
}

extern "C" HWND CreateWindowExW(DWORD dwExStyle, LPCWSTR lpClassName, LPCWSTR lpWindowName, DWORD dwStyle,
                                int X, int Y, int nWidth, int nHeight, HWND hWndParent, HMENU hMenu,
                                HINSTANCE hInstance, LPVOID lpParam) {
  // The window is built and linked under the lock, then the creation messages go out without it.
  // Any of them may destroy the window, so later steps find it again by handle instead of keeping
  // a pointer.
  Desktop &desktop = Desktop::Instance();
  const bool visible = dwStyle & WS_VISIBLE;
  CREATESTRUCTW create{};
  HWND handle;
  {
    std::lock_guard lock(desktop.Mutex());
    const auto windowClass = lpClassName ? desktop.FindClass(lpClassName, hInstance, false) : nullptr;
    if (!windowClass) {
      SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
      return nullptr;
    }
    Window *parent = desktop.Root();
    Window *owner = nullptr;
    if (hWndParent) {
      Window *given = desktop.Lookup(hWndParent);
      if (!given) return nullptr;
      if (dwStyle & WS_CHILD) {
        parent = given;
      } else {
        // The owner of a top-level window is always a top-level window.
        owner = given;
        while (owner->parent && owner->parent != desktop.Root()) owner = owner->parent;
        // Naming the root window as parent of a non-child window means the same as naming none.
        if (owner == desktop.Root()) owner = nullptr;
      }
    } else if (dwStyle & WS_CHILD) {
      SetLastError(ERROR_TLW_WITH_WSCHILD);
      return nullptr;
    }
    // CW_USEDEFAULT in X also replaces Y, and in nWidth also nHeight, whatever they held.
    if (X == CW_USEDEFAULT) X = Y = 0;
    if (nWidth == CW_USEDEFAULT) nWidth = nHeight = 0;
    auto window = std::make_unique<Window>();
    window->handle = handle = desktop.NewHandle();
    window->windowClass = windowClass;
    window->procedure = windowClass->procedure;
    window->instance = hInstance;
    // WS_VISIBLE is held back until ShowWindow at the end, so the window is not visible during its
    // creation messages. The CREATESTRUCTW still reports it as asked for.
    window->style = dwStyle & ~static_cast<DWORD>(WS_VISIBLE);
    window->exStyle = dwExStyle;
    CompleteStyles(&window->style, &window->exStyle);
    // For a child, hMenu carries the child's id instead of a menu.
    window->id = (dwStyle & WS_CHILD) ? reinterpret_cast<LONG_PTR>(hMenu) : 0;
    window->extraBytes.assign(static_cast<size_t>(windowClass->windowExtraBytes), 0);
    window->parent = parent;
    window->owner = owner;
    // A negative size counts as 0: X 10 with nWidth -5 gives 10..10, never reversed edges.
    window->rect = {X, Y, X + std::max(0, nWidth), Y + std::max(0, nHeight)};
    window->threadId = GetCurrentThreadId();
    // Raised under the same lock as the class lookup, so UnregisterClassW cannot remove the class
    // in between. If creation fails later, DestroyWindow lowers it again through FreeWindow.
    windowClass->windows++;
    // Ownership moves to the desktop here and the unique_ptr is empty afterwards, so the returned
    // pointer is used from now on.
    Window *added = desktop.Add(std::move(window));
    // A new top-level window goes on top; a new child below its siblings.
    qx::platform::user::PlaceWindow(added, (dwStyle & WS_CHILD) ? HWND_BOTTOM : HWND_TOP, false);
    // The values follow the field order of CREATESTRUCTW, which puts height before width and y
    // before x.
    create = {lpParam,
              hInstance,
              hMenu,
              hWndParent,
              nHeight,
              nWidth,
              Y,
              X,
              static_cast<LONG>(added->style | (dwStyle & WS_VISIBLE)),
              lpWindowName,
              lpClassName,
              added->exStyle};
  }
  // A procedure refuses the window by returning 0. DefWindowProcW returns TRUE and stores the
  // window's text from the structure, so a procedure that handles this message itself should pass
  // it on to keep the text.
  if (!SendMessageW(handle, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create))) {
    DestroyWindow(handle);
    return nullptr;
  }
  RECT client;
  {
    std::lock_guard lock(desktop.Mutex());
    const Window *window = desktop.Find(handle);
    if (!window) return nullptr;  // its procedure destroyed it
    client = window->rect;
  }
  // WM_NCCALCSIZE changes client in place, so the outer rectangle is kept for the subtraction.
  // Outer 100..500 and client 104..496 give insets of 4 on the left and right.
  const RECT outer = client;
  SendMessageW(handle, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&client));
  {
    std::lock_guard lock(desktop.Mutex());
    Window *window = desktop.Find(handle);
    if (!window) return nullptr;
    window->clientInsets = {client.left - outer.left, client.top - outer.top, outer.right - client.right,
                            outer.bottom - client.bottom};
  }
  // Only -1 refuses the window here; 0 means success, unlike in WM_NCCREATE.
  if (SendMessageW(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
    DestroyWindow(handle);
    return nullptr;
  }
  // WM_MOVE reports the client area's corner, not the window's, in the same coordinates as the
  // window rectangle: relative to the parent's client area.
  const POINT origin{client.left, client.top};
  SendMessageW(handle, WM_SIZE, SIZE_RESTORED,
               MAKELONG(client.right - client.left, client.bottom - client.top));
  SendMessageW(handle, WM_MOVE, 0, MAKELONG(origin.x, origin.y));
  if (visible) ShowWindow(handle, SW_SHOW);
  return handle;
}
