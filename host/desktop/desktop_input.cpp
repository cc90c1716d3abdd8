#include "host/desktop/desktop_input.h"

namespace qx::host::desktop {

using qx::host::engine::MouseInput;

namespace {

constexpr LONG kWheelNotch = 120;

qx::host::engine::MouseButton EngineButton(MouseButton button) {
  switch (button) {
    case MouseButton::kRight:
      return qx::host::engine::MouseButton::kRight;
    case MouseButton::kMiddle:
      return qx::host::engine::MouseButton::kMiddle;
    case MouseButton::kLeft:
      break;
  }
  return qx::host::engine::MouseButton::kLeft;
}

}  // namespace

HWND DesktopInput::Target(HWND window, InputPoint point, POINT *inTarget) const {
  RECT from{};
  if (!GetWindowRect(window, &from)) return nullptr;
  const POINT screen{from.left + point.x, from.top + point.y};
  const HWND target = desktop_->WindowAt(screen);
  RECT to{};
  if (!target || !GetWindowRect(target, &to)) return nullptr;
  *inTarget = {screen.x - to.left, screen.y - to.top};
  return target;
}

void DesktopInput::Click(const ClickInput &click) {
  POINT at{};
  const HWND target = Target(click.window, click.point, &at);
  WindowContent *content = desktop_->ContentOf(target);
  if (!content) return;
  if (const HWND keys = content->KeyWindow()) desktop_->SetKeyWindow(keys);
  MouseInput input;
  input.at = {at.x, at.y};
  input.button = EngineButton(click.button);
  input.doubleClick = click.doubleClick;
  input.modifiers.shift = (click.shift & kShiftKey) != 0;
  input.modifiers.control = (click.shift & kControlKey) != 0;
  content->Click(input);
  // As for keys: the window answers before the next input is decided on.
  Sleep(content->AnswerWait(1));
}

void DesktopInput::Wheel(const WheelInput &wheel) {
  POINT at{};
  WindowContent *content = desktop_->ContentOf(Target(wheel.window, wheel.point, &at));
  if (!content || wheel.delta == 0) return;
  const LONG notches = wheel.delta % kWheelNotch == 0 ? wheel.delta / kWheelNotch : wheel.delta;
  content->Wheel(at, static_cast<int>(notches));
}

// Keys are sent as the system sends them to a program that waits for its
// input: the call returns once the window has answered each one.
void DesktopInput::Keys(const std::vector<KeyStroke> &keys) {
  WindowContent *content = desktop_->ContentOf(desktop_->KeyWindow());
  if (!content) return;
  content->Keys(keys);
  Sleep(content->AnswerWait(keys.size()));
}

}  // namespace qx::host::desktop
