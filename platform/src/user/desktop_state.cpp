/*
 * Keeps the process's one desktop: the root window, the other windows by handle, the window
 * classes and the system colours. The desktop owns its windows, and the plain pointers that Find,
 * Lookup and Add return are good until Remove. The geometry functions need no desktop; they follow
 * the parent links, because a window's rectangle is relative to its parent's client area.
 */
#include "user/desktop_state.h"

#include <algorithm>

#include "kernel/text_case.h"

namespace qx::platform::user {

namespace {
// The standard scheme's colours, indexed by COLOR_*.
constexpr COLORREF kDefaultColours[31] = {
    RGB(200, 200, 200), RGB(0, 0, 0),       RGB(153, 180, 209), RGB(191, 205, 219), RGB(240, 240, 240),
    RGB(255, 255, 255), RGB(100, 100, 100), RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(0, 0, 0),
    RGB(180, 180, 180), RGB(244, 247, 252), RGB(171, 171, 171), RGB(0, 120, 215),   RGB(255, 255, 255),
    RGB(240, 240, 240), RGB(160, 160, 160), RGB(109, 109, 109), RGB(0, 0, 0),       RGB(0, 0, 0),
    RGB(255, 255, 255), RGB(105, 105, 105), RGB(227, 227, 227), RGB(0, 0, 0),       RGB(255, 255, 225),
    RGB(0, 0, 0),       RGB(0, 102, 204),   RGB(185, 209, 234), RGB(215, 228, 242), RGB(0, 120, 215),
    RGB(240, 240, 240)};
}  // namespace

// Created at the first call, which the language makes safe even when several threads arrive
// together.
Desktop &Desktop::Instance() {
  static Desktop desktop;
  return desktop;
}

Desktop::Desktop() {
  std::copy(std::begin(kDefaultColours), std::end(kDefaultColours), systemColours);
  auto desktopClass = std::make_shared<WindowClass>();
  desktopClass->name = u"#32769";
  desktopClass->atom = 32769;
  desktopClass->procedure = DefWindowProcW;
  desktopClass->windows = 1;
  root_ = std::make_unique<Window>();
  root_->handle = reinterpret_cast<HWND>(static_cast<UINT_PTR>(0x10010));
  root_->windowClass = desktopClass;
  root_->procedure = DefWindowProcW;
  root_->rect = {0, 0, screen.cx, screen.cy};
  root_->style = WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
}

Window *Desktop::Find(HWND handle) const {
  // The root is held apart from windows_ and so has to be compared separately.
  if (handle == root_->handle) return root_.get();
  const auto found = windows_.find(handle);
  return found == windows_.end() ? nullptr : found->second.get();
}

// Differs from Find only in setting the last error, for callers that report the failure of an API
// function.
Window *Desktop::Lookup(HWND handle) const {
  Window *window = Find(handle);
  if (!window) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return window;
}

Window *Desktop::Add(std::unique_ptr<Window> window) {
  Window *added = window.get();
  // The handle must be set and unused by now: an entry already under it would be replaced and its
  // window destroyed.
  windows_[window->handle] = std::move(window);
  return added;
}

// Destroys the window as well, so no pointer to it may be used afterwards.
void Desktop::Remove(Window *window) { windows_.erase(window->handle); }

HWND Desktop::NewHandle() {
  // Never reused: a stale handle can only ever name nothing.
  const UINT_PTR value = nextHandle_;
  nextHandle_ += 4;
  return reinterpret_cast<HWND>(value);
}

std::shared_ptr<WindowClass> Desktop::FindClass(LPCWSTR nameOrAtom, HINSTANCE instance,
                                                bool exactInstance) const {
  std::shared_ptr<WindowClass> anyInstance;
  for (const auto &c : classes_) {
    // A value that fits in 16 bits is an atom, not an address, and must be recognised before it is
    // read as a string.
    const bool named = IS_INTRESOURCE(nameOrAtom) ? c->atom == LOWORD(reinterpret_cast<ULONG_PTR>(nameOrAtom))
                                                  : EqualIgnoringCase(c->name, nameOrAtom);
    if (!named) continue;
    // A class of the asking instance wins wherever it stands in the list; the first match from
    // another instance is only remembered as a fallback.
    if (c->instance == instance) return c;
    if (!anyInstance) anyInstance = c;
  }
  return exactInstance ? nullptr : anyInstance;
}

// Calls ClientOrigin for the parent, which calls back here, until the root is reached. With a
// top-level window at left 100 and a left inset of 8, a child at left 10 starts at 118 on the
// screen.
POINT WindowOrigin(const Window *window) {
  if (!window->parent) return {window->rect.left, window->rect.top};
  const POINT client = ClientOrigin(window->parent);
  return {client.x + window->rect.left, client.y + window->rect.top};
}

POINT ClientOrigin(const Window *window) {
  const POINT origin = WindowOrigin(window);
  return {origin.x + window->clientInsets.left, origin.y + window->clientInsets.top};
}

RECT ScreenRect(const Window *window) {
  const POINT origin = WindowOrigin(window);
  return {origin.x, origin.y, origin.x + window->rect.right - window->rect.left,
          origin.y + window->rect.bottom - window->rect.top};
}

// Insets larger than the window would make the size negative, so it stops at 0: a width of 10 with
// insets of 8 and 8 gives 0, not -6.
SIZE ClientSize(const Window *window) {
  const RECT &r = window->rect;
  const RECT &in = window->clientInsets;
  return {std::max<LONG>(0, r.right - r.left - in.left - in.right),
          std::max<LONG>(0, r.bottom - r.top - in.top - in.bottom)};
}

// One hidden ancestor hides the window, whatever its own style says. Null passes as visible, since
// there is nothing to check.
bool Visible(const Window *window) {
  for (; window; window = window->parent)
    if (!(window->style & WS_VISIBLE)) return false;
  return true;
}

// True for direct children of the root only; the root itself has no parent and does not count.
bool IsTopLevel(const Window *window) { return window->parent && !window->parent->parent; }

}  // namespace qx::platform::user
