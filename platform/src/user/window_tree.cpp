// The relations of windows: parents, owners, siblings in z-order, and the
// searches over them.
#include <windows.h>

#include <algorithm>

#include "kernel/text_case.h"
#include "user/desktop_state.h"

using qx::platform::user::Desktop;
using qx::platform::user::Window;

namespace {

// Copies handles rather than Window pointers, so that an enumeration can go on after the lock is
// released: a handle can be checked again with IsWindow, while a pointer could dangle.
std::vector<HWND> Snapshot(const std::vector<Window *> &windows) {
  std::vector<HWND> handles;
  for (const Window *w : windows) handles.push_back(w->handle);
  return handles;
}

// Preorder walk: a window comes right before its own descendants, and siblings keep their list
// order. If A holds B and C, and D follows A, the result is A, B, C, D. The window itself is not
// included.
void CollectDescendants(const Window *window, std::vector<HWND> *out) {
  for (const Window *child : window->children) {
    out->push_back(child->handle);
    CollectDescendants(child, out);
  }
}

// The root has no parent and so no siblings. GetWindow passes just four commands, so the default
// case is GW_HWNDPREV. The caller holds the lock.
HWND Sibling(const Window *window, UINT command) {
  if (!window->parent) return nullptr;
  const auto &siblings = window->parent->children;
  // A linked window is in its parent's list, so this finds it; the steps to either side below
  // depend on that.
  const auto at = std::find(siblings.begin(), siblings.end(), window);
  switch (command) {
    case GW_HWNDFIRST:
      return siblings.front()->handle;
    case GW_HWNDLAST:
      return siblings.back()->handle;
    case GW_HWNDNEXT:
      // Neighbours do not wrap around: the last window has no next one and the first has no
      // previous one.
      return at + 1 == siblings.end() ? nullptr : (*(at + 1))->handle;
    default:
      return at == siblings.begin() ? nullptr : (*(at - 1))->handle;
  }
}

// WS_CHILD decides first and leads to the parent. Otherwise just a WS_POPUP window answers its
// owner; a plain overlapped window gets null even when it has an owner, which GW_OWNER would still
// report.
HWND Parent(const Window *window) {
  if (window->style & WS_CHILD) return window->parent ? window->parent->handle : nullptr;
  return (window->style & WS_POPUP) && window->owner ? window->owner->handle : nullptr;
}

// The deepest visible, enabled window under a screen point, among the
// children of parent.
const Window *Hit(const Window *parent, POINT point) {
  // The list runs from front to back, so the first child that passes the tests hides those behind
  // it. A hidden or disabled child is skipped with its whole subtree, and the point falls through
  // to the next sibling.
  for (const Window *child : parent->children) {
    if (!(child->style & WS_VISIBLE) || (child->style & WS_DISABLED)) continue;
    const RECT rect = qx::platform::user::ScreenRect(child);
    if (!PtInRect(&rect, point)) continue;
    const POINT client = qx::platform::user::ClientOrigin(child);
    const SIZE size = qx::platform::user::ClientSize(child);
    const RECT clientRect{client.x, client.y, client.x + size.cx, client.y + size.cy};
    // Children are searched just inside the client area; a point on the frame or caption belongs
    // to the child itself. Once a child contains the point, the search never moves on to a sibling
    // behind it.
    const Window *inner = PtInRect(&clientRect, point) ? Hit(child, point) : nullptr;
    return inner ? inner : child;
  }
  return nullptr;
}

// A null class matches every window. A value whose bits above the low 16 are zero is an atom, not
// a pointer, and must be told apart before it is read as text.
bool ClassMatches(const Window *window, LPCWSTR nameOrAtom) {
  if (!nameOrAtom) return true;
  if (IS_INTRESOURCE(nameOrAtom))
    return window->windowClass->atom == LOWORD(reinterpret_cast<ULONG_PTR>(nameOrAtom));
  return qx::platform::EqualIgnoringCase(window->windowClass->name, nameOrAtom);
}

}  // namespace

extern "C" HWND GetDesktopWindow() {
  std::lock_guard lock(Desktop::Instance().Mutex());
  return Desktop::Instance().Root()->handle;
}

extern "C" HWND GetWindow(HWND hWnd, UINT uCmd) {
  std::lock_guard lock(Desktop::Instance().Mutex());
  const Window *window = Desktop::Instance().Lookup(hWnd);
  if (!window) return nullptr;
  switch (uCmd) {
    case GW_HWNDFIRST:
    case GW_HWNDLAST:
    case GW_HWNDNEXT:
    case GW_HWNDPREV:
      return Sibling(window, uCmd);
    case GW_OWNER:
      return window->owner ? window->owner->handle : nullptr;
    case GW_CHILD:
      return window->children.empty() ? nullptr : window->children.front()->handle;
    // An unknown command sets the last error here; a handle that Lookup does not find has already
    // returned above.
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
  }
}

extern "C" HWND GetParent(HWND hWnd) {
  std::lock_guard lock(Desktop::Instance().Mutex());
  const Window *window = Desktop::Instance().Lookup(hWnd);
  return window ? Parent(window) : nullptr;
}

extern "C" HWND GetAncestor(HWND hwnd, UINT gaFlags) {
  Desktop &desktop = Desktop::Instance();
  std::lock_guard lock(desktop.Mutex());
  const Window *window = desktop.Lookup(hwnd);
  // The root is turned away first because the loop below stops on reaching it as a parent, and
  // starting from it would step past the top of the tree.
  if (!window || window == desktop.Root()) return nullptr;
  switch (gaFlags) {
    case GA_PARENT:
      return window->parent->handle;
    case GA_ROOT:
    case GA_ROOTOWNER:
      while (window->parent != desktop.Root()) window = window->parent;
      // window is now top-level. GA_ROOTOWNER goes on through Parent, which follows the owner of a
      // popup: for a popup P owned by popup D, itself owned by main window M, the walk is P, D, M.
      if (gaFlags == GA_ROOTOWNER)
        while (const HWND up = Parent(window)) window = desktop.Find(up);
      return window->handle;
    default:
      return nullptr;
  }
}

extern "C" BOOL EnumWindows(WNDENUMPROC lpEnumFunc, LPARAM lParam) {
  // The lock covers just the snapshot. The callback runs without it, so it may take its time or
  // create, destroy and query windows; windows created meanwhile are not visited.
  std::vector<HWND> windows;
  {
    std::lock_guard lock(Desktop::Instance().Mutex());
    windows = Snapshot(Desktop::Instance().Root()->children);
  }
  // An earlier callback may have destroyed a window of the snapshot, hence the IsWindow test. A
  // callback that answers FALSE ends the enumeration, and that becomes the result.
  for (HWND window : windows)
    if (IsWindow(window) && !lpEnumFunc(window, lParam)) return FALSE;
  return TRUE;
}

extern "C" BOOL EnumChildWindows(HWND hWndParent, WNDENUMPROC lpEnumFunc, LPARAM lParam) {
  // Without a parent just the top-level windows are visited, not their descendants, unlike the
  // walk below.
  if (!hWndParent) return EnumWindows(lpEnumFunc, lParam);
  std::vector<HWND> windows;
  {
    std::lock_guard lock(Desktop::Instance().Mutex());
    const Window *parent = Desktop::Instance().Lookup(hWndParent);
    if (!parent) return FALSE;
    CollectDescendants(parent, &windows);
  }
  for (HWND window : windows)
    if (IsWindow(window) && !lpEnumFunc(window, lParam)) return FALSE;
  return TRUE;
}

extern "C" HWND FindWindowExW(HWND hWndParent, HWND hWndChildAfter, LPCWSTR lpszClass, LPCWSTR lpszWindow) {
  Desktop &desktop = Desktop::Instance();
  std::lock_guard lock(desktop.Mutex());
  // Just direct children are searched; a null parent stands for the root, which makes them the
  // top-level windows.
  const Window *parent = hWndParent ? desktop.Lookup(hWndParent) : desktop.Root();
  if (!parent) return nullptr;
  const Window *after = hWndChildAfter ? desktop.Lookup(hWndChildAfter) : nullptr;
  // The starting window must be a direct child of the parent; otherwise there is no position to go
  // on from. This also ensures that the find below succeeds, so adding 1 to it is valid.
  if (hWndChildAfter && (!after || after->parent != parent)) return nullptr;
  auto it = parent->children.begin();
  if (after) it = std::find(parent->children.begin(), parent->children.end(), after) + 1;
  for (; it != parent->children.end(); ++it) {
    // Window texts compare without regard to case, as class names do.
    if (ClassMatches(*it, lpszClass) &&
        (!lpszWindow || qx::platform::EqualIgnoringCase((*it)->text, lpszWindow)))
      return (*it)->handle;
  }
  SetLastError(ERROR_FILE_NOT_FOUND);
  return nullptr;
}

extern "C" HWND WindowFromPoint(POINT Point) {
  Desktop &desktop = Desktop::Instance();
  std::lock_guard lock(desktop.Mutex());
  const Window *hit = Hit(desktop.Root(), Point);
  // A point over no eligible window answers the desktop window, so the result is not null.
  return hit ? hit->handle : desktop.Root()->handle;
}
