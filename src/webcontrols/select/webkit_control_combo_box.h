// A single-line SELECT element of a WebKit- or Chromium-based browser: its
// list opens in a pop-up window of the browser, which the browser class
// finds; an item is chosen by keys and its highlight clicked in a picture of
// the pop-up.
#pragma once
#include "webcontrols/select/webkit_control_select.h"
#include "webcontrols/templates/web_combo_box.h"

namespace qxOpenAppHook {

class CqxWebKitControlComboBox : public CqxWebComboBox<CqxWebKitControlComboBox, CqxWebKitControlSelect> {
 public:
  bool IsDropDownOpen() override;
  void SetDropDownOpen(bool open) override;
  // With nothing selected the read of the item fails.
  qx::com::WString GetDisplayedText() override;
  LONG GetSelectedIndex() override;
  void SelectItemAt(LONG index, const qx::com::WString &caption) override;

  // The browser's pop-up window of the list, or 0.
  virtual HWND FindPopup() = 0;
  // Moves the browser's selection, and the highlight of the open pop-up, to
  // index by a key press.
  virtual void KeyboardSelect(LONG index) = 0;

  void GetItemText(qx::com::WString &text, LONG index) override { text = OptionText(index); }
  LONG GetItemCount() override { return OptionCount(); }

 protected:
  CqxWebKitControlComboBox() = default;
};

}  // namespace qxOpenAppHook
