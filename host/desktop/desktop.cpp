/*
 * Keeps a map from real window handles to the content objects that draw them and answer their
 * messages. Creating a window enters it in the map and also stores the content in the window's
 * user data, where the static window procedure finds it. Hit tests and pictures take positions,
 * visibility and z-order from the system and use the map to leave out windows that are not the
 * desktop's. Hit tests walk from the topmost window down, while drawing runs in the opposite order
 * so that upper windows cover lower ones.
 */
#include "host/desktop/desktop.h"

#include <algorithm>

namespace qx::host::desktop {

using qx::host::render::Area;
using qx::host::render::Palette;
using qx::host::render::Picture;

namespace {

HINSTANCE ThisProgram() { return GetModuleHandleW(nullptr); }

BOOL CALLBACK CollectWindow(HWND window, LPARAM into) {
  reinterpret_cast<std::vector<HWND> *>(into)->push_back(window);
  return TRUE;
}

RECT RectOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

bool Holds(const RECT &rect, POINT p) {
  // Right and bottom are exclusive, as in Windows rectangles: with left 0 and right 10, x = 9 is
  // inside and x = 10 belongs to the neighbour.
  return p.x >= rect.left && p.x < rect.right && p.y >= rect.top && p.y < rect.bottom;
}

// Direct children, topmost first.
std::vector<HWND> ChildrenOf(HWND window) {
  std::vector<HWND> children;
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    children.push_back(child);
  return children;
}

}  // namespace

Desktop::~Desktop() {
  // Windows go before their classes, because the system refuses to unregister a class that still
  // has windows.
  for (const auto &[window, content] : windows_) DestroyWindow(window);
  for (const auto &name : classes_) UnregisterClassW(name.c_str(), ThisProgram());
}

bool Desktop::RegisterClassOnce(const qx::com::WString &name) {
  if (std::find(classes_.begin(), classes_.end(), name) != classes_.end()) return true;
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &Desktop::Procedure;
  windowClass.hInstance = ThisProgram();
  windowClass.lpszClassName = name.c_str();
  if (!RegisterClassExW(&windowClass)) return false;
  // Remembered only after the system accepted the class, so a failed registration is tried again
  // next time and the destructor unregisters just what was registered.
  classes_.push_back(name);
  return true;
}

HWND Desktop::CreateWindowFor(const WindowLook &look, WindowContent &content) {
  if (!RegisterClassOnce(look.className)) return nullptr;
  const RECT &r = look.rect;
  const HWND window =
      CreateWindowExW(look.exStyle, look.className.c_str(), look.text.c_str(), look.style, r.left, r.top,
                      r.right - r.left, r.bottom - r.top, look.parent, nullptr, ThisProgram(), nullptr);
  if (!window) return nullptr;
  // Messages sent while CreateWindowExW runs arrive before this line, so the procedure finds no
  // content and gives them the default handling.
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&content));
  windows_[window] = &content;
  return window;
}

void Desktop::DestroyWindowOf(HWND window) {
  if (!window) return;
  // The window's children go with it.
  for (HWND child : ChildrenOf(window)) DestroyWindowOf(child);
  if (windows_.erase(window)) {
    // Cleared first, so the messages sent during destruction no longer reach the content.
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    DestroyWindow(window);
  }
  if (keyWindow_ == window) keyWindow_ = nullptr;
}

WindowContent *Desktop::ContentOf(HWND window) const {
  const auto found = windows_.find(window);
  return found == windows_.end() ? nullptr : found->second;
}

LRESULT CALLBACK Desktop::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto *content = reinterpret_cast<WindowContent *>(GetWindowLongPtrW(window, GWLP_USERDATA));
  LRESULT answer = 0;
  // Content that returns false leaves the message to the default procedure.
  if (content && content->Answer(message, wParam, lParam, &answer)) return answer;
  return DefWindowProcW(window, message, wParam, lParam);
}

std::vector<HWND> Desktop::TopLevelWindows() const {
  std::vector<HWND> all;
  EnumWindows(&CollectWindow, reinterpret_cast<LPARAM>(&all));
  // EnumWindows lists every program's top-level windows; those without content here are dropped,
  // and the z-order of the rest is kept.
  std::erase_if(all, [this](HWND window) { return !ContentOf(window); });
  return all;
}

HWND Desktop::WindowAt(POINT screen) const {
  for (HWND window : TopLevelWindows()) {
    if (!IsWindowVisible(window) || !Holds(RectOf(window), screen)) continue;
    // Each round steps into the topmost child that holds the point and starts again from there. It
    // ends when no child of the current window holds it.
    for (bool deeper = true; deeper;) {
      deeper = false;
      for (HWND child : ChildrenOf(window)) {
        if (ContentOf(child) && IsWindowVisible(child) && Holds(RectOf(child), screen)) {
          window = child;
          deeper = true;
          break;
        }
      }
    }
    return window;
  }
  return nullptr;
}

Palette Desktop::SystemColours() {
  Palette colours;
  colours.window = GetSysColor(COLOR_WINDOW);
  colours.windowText = GetSysColor(COLOR_WINDOWTEXT);
  colours.highlight = GetSysColor(COLOR_HIGHLIGHT);
  colours.highlightText = GetSysColor(COLOR_HIGHLIGHTTEXT);
  colours.grayText = GetSysColor(COLOR_GRAYTEXT);
  colours.face = GetSysColor(COLOR_BTNFACE);
  colours.border = GetSysColor(COLOR_BTNSHADOW);
  colours.thumb = GetSysColor(COLOR_SCROLLBAR);
  colours.link = GetSysColor(COLOR_HOTLIGHT);
  return colours;
}

void Desktop::DrawWithChildren(HWND window, Picture &onto, POINT origin, const Palette &colours) const {
  WindowContent *content = ContentOf(window);
  if (!content || !IsWindowVisible(window)) return;
  const RECT rect = RectOf(window);
  // Screen coordinates become picture coordinates: a window at left 110 in a picture whose origin
  // is 100 is drawn at x = 10.
  const std::int32_t x = rect.left - origin.x, y = rect.top - origin.y;
  onto.Draw(content->Draw(colours), x, y,
            Area{x, y, x + (rect.right - rect.left), y + (rect.bottom - rect.top)});
  const std::vector<HWND> children = ChildrenOf(window);
  // ChildrenOf gives the topmost first, so the reverse order paints it last, over its siblings.
  for (auto child = children.rbegin(); child != children.rend(); ++child)
    DrawWithChildren(*child, onto, origin, colours);
}

std::optional<Picture> Desktop::PictureOf(HWND window) const {
  if (!ContentOf(window)) return std::nullopt;
  const RECT rect = RectOf(window);
  const Palette colours = SystemColours();
  Picture picture(rect.right - rect.left, rect.bottom - rect.top, colours.window);
  // A hidden window is pictured as it would show.
  WindowContent *content = ContentOf(window);
  // Drawn directly rather than through DrawWithChildren, which would skip a hidden window.
  picture.Draw(content->Draw(colours), 0, 0, Area{0, 0, picture.Width(), picture.Height()});
  const std::vector<HWND> children = ChildrenOf(window);
  for (auto child = children.rbegin(); child != children.rend(); ++child)
    DrawWithChildren(*child, picture, {rect.left, rect.top}, colours);
  return picture;
}

Picture Desktop::ScreenPicture() const {
  const Palette colours = SystemColours();
  Picture screen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), GetSysColor(COLOR_BACKGROUND));
  const std::vector<HWND> windows = TopLevelWindows();
  for (auto window = windows.rbegin(); window != windows.rend(); ++window)
    DrawWithChildren(*window, screen, {0, 0}, colours);
  return screen;
}

LONG Desktop::KeepCapture(Picture picture) {
  std::lock_guard guard(capturesLock_);
  captures_.push_back(std::move(picture));
  // The size after the push is the new number, so the first picture is 1. Pictures are never
  // removed, which keeps handed-out numbers valid.
  return static_cast<LONG>(captures_.size());
}

std::optional<Picture> Desktop::Capture(LONG capture) const {
  std::lock_guard guard(capturesLock_);
  if (capture < 1 || capture > static_cast<LONG>(captures_.size())) return std::nullopt;
  // Returns a copy made under the lock, since a later KeepCapture may move the stored pictures.
  return captures_[static_cast<std::size_t>(capture - 1)];
}

}  // namespace qx::host::desktop
