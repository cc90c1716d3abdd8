/*
 * Finds Safari's pop-up by window class and text, and selects by putting the selection on an
 * enabled neighbour from which one key press reaches the item.
 */
#include "webcontrols/select/safari_control_combo_box.h"

#include "webcontrols/select/key_selection.h"
#include "webcontrols/select/popup_state.h"

namespace qxOpenAppHook {
namespace {

constexpr const OLECHAR *kPopupClass = OLESTR("WebKit2WebPopupMenuProxyWindowClass");
constexpr const OLECHAR *kPopupText = OLESTR("PopupMenu");
constexpr LONG kNone = -1;

}  // namespace

HWND CqxSafariControlComboBox::FindPopup() { return FindPopupByClass(kPopupClass, kPopupText); }

LONG CqxSafariControlComboBox::EnabledNeighbour(LONG index) {
  for (LONG i = index - 1; i >= 0; --i)
    if (!IsOptionDisabled(i)) return i;
  for (LONG i = index + 1, count = GetItemCount(); i < count; ++i)
    if (!IsOptionDisabled(i)) return i;
  return kNone;
}

void CqxSafariControlComboBox::KeyboardSelect(LONG index) {
  // With index 5 and options 3 and 4 disabled, the neighbour is 2 and down steps over them to 5.
  // With 0 to 4 all disabled and 6 enabled, it is up from 6.
  const LONG neighbour = EnabledNeighbour(index);
  const CqxDispDriver element = GetNativeDriver();
  // With no other enabled option there is nothing to step from.
  element.PutInt(OLESTR("selectedIndex"), neighbour == kNone ? index : neighbour);
  if (neighbour != kNone) PressKeys(neighbour > index ? OLESTR("[Up]") : OLESTR("[Down]"), kWebKitKeyPress);
}

}  // namespace qxOpenAppHook
