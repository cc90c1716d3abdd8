// The simulated desktop: real windows (CreateWindowExW) of the browsers'
// classes, each with the content that draws it and takes its input; which
// window lies under a screen point, in z-order; which window has the keys;
// pictures of windows and of the whole screen in the system's colours, and
// the captures the window service hands out. Shared by whoever serves it
// (the window and picture services, the input delivery), so each may
// outlive the others.
#pragma once
#include <windows.h>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "host/desktop/window_content.h"
#include "host/render/palette.h"
#include "host/render/picture.h"
#include "qxcom/wstring.h"

namespace qx::host::desktop {

struct WindowLook {
  qx::com::WString className;
  qx::com::WString text;
  DWORD style = 0;
  DWORD exStyle = 0;
  RECT rect{};            // screen coordinates, or the parent's client coordinates for a child
  HWND parent = nullptr;  // the owner of a pop-up, the parent of a child
};

class Desktop {
 public:
  Desktop() = default;
  ~Desktop();
  Desktop(const Desktop &) = delete;
  Desktop &operator=(const Desktop &) = delete;

  // A window of the class (registered on first use) showing `content`, which
  // must outlive it; nullptr when the system refuses.
  HWND CreateWindowFor(const WindowLook &look, WindowContent &content);
  void DestroyWindowOf(HWND window);
  WindowContent *ContentOf(HWND window) const;

  // The topmost visible window of the desktop's under a screen point, its
  // deepest child holding the point; nullptr over none.
  HWND WindowAt(POINT screen) const;
  // Top-level windows of the desktop's, topmost first.
  std::vector<HWND> TopLevelWindows() const;

  void SetKeyWindow(HWND window) { keyWindow_ = window; }
  HWND KeyWindow() const { return keyWindow_; }

  static qx::host::render::Palette SystemColours();
  // The window with its visible child windows drawn over it.
  std::optional<qx::host::render::Picture> PictureOf(HWND window) const;
  // The screen: the desktop's colour, and its visible windows bottom to top.
  qx::host::render::Picture ScreenPicture() const;

  // A picture kept under a number for the picture service (from 1).
  LONG KeepCapture(qx::host::render::Picture picture);
  std::optional<qx::host::render::Picture> Capture(LONG capture) const;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  bool RegisterClassOnce(const qx::com::WString &name);
  void DrawWithChildren(HWND window, qx::host::render::Picture &onto, POINT origin,
                        const qx::host::render::Palette &colours) const;

  std::map<HWND, WindowContent *> windows_;
  std::vector<qx::com::WString> classes_;
  HWND keyWindow_ = nullptr;
  mutable std::mutex capturesLock_;
  std::vector<qx::host::render::Picture> captures_;
};

}  // namespace qx::host::desktop
