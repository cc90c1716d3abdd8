// Where the input of click agents and the keyboard goes: the simulated
// desktop delivers it to its windows; RecordedInput only keeps it, in order,
// for whoever wants to see what was sent.
#pragma once
#include <windows.h>

#include <variant>
#include <vector>

#include "qxcom/wstring.h"

namespace qx::host {

// A point relative to a window's top-left corner.
struct InputPoint {
  LONG x, y;
  friend bool operator==(const InputPoint &, const InputPoint &) = default;
};

enum class MouseButton { kLeft = 0, kRight = 1, kMiddle = 2 };

struct ClickInput {
  HWND window;
  InputPoint point;
  MouseButton button;
  bool doubleClick;
  LONG shift;  // the host's shift-key sum
};

struct HoverInput {
  HWND window;
  InputPoint point;
  LONG shift;
};

struct WheelInput {
  HWND window;
  InputPoint point;
  LONG delta;
  LONG shift;
};

// One stroke of key text: a named key ("Down" of "[Down]") or a character.
struct KeyStroke {
  qx::com::WString name;  // empty for a character
  WCHAR character = 0;
  friend bool operator==(const KeyStroke &, const KeyStroke &) = default;
};

class InputDelivery {
 public:
  virtual ~InputDelivery() = default;
  virtual void Click(const ClickInput &click) = 0;
  virtual void Hover(const HoverInput &hover) = 0;
  virtual void Wheel(const WheelInput &wheel) = 0;
  virtual void Keys(const std::vector<KeyStroke> &keys) = 0;
};

using DeliveredInput = std::variant<ClickInput, HoverInput, WheelInput, std::vector<KeyStroke>>;

class RecordedInput : public InputDelivery {
 public:
  void Click(const ClickInput &click) override { delivered_.emplace_back(click); }
  void Hover(const HoverInput &hover) override { delivered_.emplace_back(hover); }
  void Wheel(const WheelInput &wheel) override { delivered_.emplace_back(wheel); }
  void Keys(const std::vector<KeyStroke> &keys) override { delivered_.emplace_back(keys); }

  const std::vector<DeliveredInput> &Delivered() const noexcept { return delivered_; }
  void Clear() noexcept { delivered_.clear(); }

 private:
  std::vector<DeliveredInput> delivered_;
};

}  // namespace qx::host
