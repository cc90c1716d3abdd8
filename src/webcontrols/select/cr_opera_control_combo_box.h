// A single-line SELECT element in Chromium-based Opera: it selects with
// keys as Chrome does, but its pop-up is the one visible window of the
// render widget class, and the first click on the element may only give it
// the focus.
#pragma once
#include "webcontrols/select/webkit_control_combo_box.h"

namespace qxOpenAppHook {

class CqxCrOperaControlComboBox : public CqxWebKitControlComboBox {
 public:
  CqxCrOperaControlComboBox() = default;

  HWND FindPopup() override;
  void KeyboardSelect(LONG index) override;
  // A second click, at once, when the first did not change the state.
  void SetDropDownOpen(bool open) override;
};

}  // namespace qxOpenAppHook
