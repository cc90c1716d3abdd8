// The input of the host's click agents and keyboard delivered to the
// simulated desktop: a click or a wheel turn goes to the window under its
// screen point, as the system's pointer input does, and gives that window's
// browser the keyboard; keys go to the window that has it. Clicks and keys
// return once the window has had time to answer them, as to a program that
// waits for its input. Pointer moves change nothing the simulated pages
// show, so they are dropped.
#pragma once
#include <memory>

#include "host/desktop/desktop.h"
#include "host/input/input_delivery.h"

namespace qx::host::desktop {

// The host's shift-key sum.
inline constexpr LONG kShiftKey = 0x2000;
inline constexpr LONG kControlKey = 0x4000;

class DesktopInput : public InputDelivery {
 public:
  explicit DesktopInput(std::shared_ptr<Desktop> desktop) : desktop_(std::move(desktop)) {}

  void Click(const ClickInput &click) override;
  void Hover(const HoverInput &) override {}
  // A delta of whole wheel notches of 120 counts in notches; a smaller one is
  // a count of notches itself.
  void Wheel(const WheelInput &wheel) override;
  void Keys(const std::vector<KeyStroke> &keys) override;

 private:
  // The window under a point given relative to a window, and the point in
  // that window's coordinates.
  HWND Target(HWND window, InputPoint point, POINT *inTarget) const;
  std::shared_ptr<Desktop> desktop_;
};

}  // namespace qx::host::desktop
