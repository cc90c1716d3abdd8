// A single-line SELECT element in Chrome: the pop-up is the browser's
// visible pop-up window that touches the element's bottom or top edge.
#pragma once
#include "webcontrols/select/webkit_control_combo_box.h"

namespace qxOpenAppHook {

class CqxCrControlComboBox : public CqxWebKitControlComboBox {
 public:
  CqxCrControlComboBox() = default;

  HWND FindPopup() override;
  // Puts the selection next to index and lets the browser move it there by
  // "[Down]" (or, for the first item, "[Up]").
  void KeyboardSelect(LONG index) override;
};

}  // namespace qxOpenAppHook
