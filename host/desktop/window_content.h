// What a window of the simulated desktop shows and how it answers: its
// picture, the input that lands on it, the messages it handles itself, and
// the process that owns it. The desktop's window procedure and its services
// reach a window only through this.
#pragma once
#include <windows.h>

#include <vector>

#include "host/engine/input.h"
#include "host/engine/page.h"
#include "host/input/input_delivery.h"
#include "host/render/palette.h"
#include "host/render/picture.h"

namespace qx::host::desktop {

// Answers of the window service's pop-up state probe.
inline constexpr LONG kPopupShown = 1;
inline constexpr LONG kNoPopupShown = 2;

class WindowContent {
 public:
  // The window's own picture, its size that of the window; child windows are
  // drawn over it by the desktop.
  virtual qx::host::render::Picture Draw(const qx::host::render::Palette &colours) = 0;
  // The simulated process the window belongs to.
  virtual DWORD OwnerId() const = 0;
  // Input at a point of the window (window coordinates).
  virtual void Click(const qx::host::engine::MouseInput &) {}
  virtual void Wheel(POINT, int /*notches*/) {}
  // Key strokes for the window with the focus.
  virtual void Keys(const std::vector<KeyStroke> &) {}
  // Milliseconds until the window has answered the clicks or keys just
  // given.
  virtual DWORD AnswerWait(std::size_t inputs) const { return qx::host::engine::WindowAnswerTime(inputs); }
  // The window that takes the keys once this one was clicked.
  virtual HWND KeyWindow() const { return nullptr; }
  // A message the window answers itself (accessibility); false leaves it to
  // the system's default.
  virtual bool Answer(UINT, WPARAM, LPARAM, LRESULT *) { return false; }
  virtual LONG PopupState() const { return kNoPopupShown; }

 protected:
  ~WindowContent() = default;
};

}  // namespace qx::host::desktop
