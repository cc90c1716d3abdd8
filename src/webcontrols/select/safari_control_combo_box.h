// A single-line SELECT element in Safari: the pop-up is the window of
// WebKit's pop-up menu class and text, wherever it is; the selection is
// moved onto an item with at most one key press, over disabled options.
#pragma once
#include "webcontrols/select/webkit_control_combo_box.h"

namespace qxOpenAppHook {

class CqxSafariControlComboBox : public CqxWebKitControlComboBox {
 public:
  CqxSafariControlComboBox() = default;

  HWND FindPopup() override;
  // Puts the selection on the nearest enabled option before index (or, when
  // there is none, after it) and lets the browser step from there onto index
  // by "[Down]" (or "[Up]"); with no other enabled option the selection is
  // put on index itself and no key is pressed.
  void KeyboardSelect(LONG index) override;

 private:
  // The nearest enabled option before index, else the nearest after it; -1
  // when every other option is disabled.
  LONG EnabledNeighbour(LONG index);
};

}  // namespace qxOpenAppHook
