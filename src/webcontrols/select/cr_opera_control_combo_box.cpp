/*
 * Adapts the WebKit drop-down by looking up its pop-up through the window service, selecting with
 * a key press and asking twice for the wanted open state.
 */
#include "webcontrols/select/cr_opera_control_combo_box.h"

#include "webcontrols/select/key_selection.h"
#include "webcontrols/select/popup_state.h"

namespace qxOpenAppHook {
namespace {

enum : int {
  kLocationNoKeyboard = 5311,
  kLocationKeys = 5312,
};

}  // namespace

HWND CqxCrOperaControlComboBox::FindPopup() {
  return FindPopupByClass(OLESTR("Chrome_RenderWidgetHostHWND"), OLESTR(""));
}

void CqxCrOperaControlComboBox::KeyboardSelect(LONG index) {
  SelectOptionByKey(GetNativeDriver(), index, {kLocationNoKeyboard, kLocationKeys});
}

void CqxCrOperaControlComboBox::SetDropDownOpen(bool open) {
  // Each does nothing when the state is already the one wanted.
  CqxWebKitControlComboBox::SetDropDownOpen(open);
  // Asks for the same state again, not its opposite, so a first call that worked is not undone.
  CqxWebKitControlComboBox::SetDropDownOpen(open);
}

}  // namespace qxOpenAppHook
