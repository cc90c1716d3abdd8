// User input as the desktop hands it to a page: a mouse press at a point of
// the page, a wheel turn, or key text for the element that has the focus.
#pragma once
#include "host/engine/geometry.h"

namespace qx::host::engine {

enum class MouseButton { kLeft, kRight, kMiddle };

struct Modifiers {
  bool shift = false;
  bool control = false;
};

struct MouseInput {
  Point at;  // page coordinates (the page view's client area)
  MouseButton button = MouseButton::kLeft;
  bool doubleClick = false;
  Modifiers modifiers;
};

}  // namespace qx::host::engine
