#include "webcontrols/select/safari_control_combo_box.h"

#include "entry/services/host_service_cache.h"
#include "webcontrols/select/key_selection.h"

namespace qxOpenAppHook {
namespace {

constexpr const OLECHAR *kPopupClass = OLESTR("WebKit2WebPopupMenuProxyWindowClass");
constexpr const OLECHAR *kPopupText = OLESTR("PopupMenu");
constexpr LONG kNone = -1;

}  // namespace

HWND CqxSafariControlComboBox::FindPopup() {
  qx::com::ComPtr<IqxWindowService> windows = qxOpenApps::HostService<IqxWindowService>();
  return windows ? windows->FindWindowByClass(kPopupClass, kPopupText) : nullptr;
}

LONG CqxSafariControlComboBox::EnabledNeighbour(LONG index) {
  for (LONG i = index - 1; i >= 0; --i)
    if (!IsOptionDisabled(i)) return i;
  for (LONG i = index + 1, count = GetItemCount(); i < count; ++i)
    if (!IsOptionDisabled(i)) return i;
  return kNone;
}

void CqxSafariControlComboBox::KeyboardSelect(LONG index) {
  const LONG neighbour = EnabledNeighbour(index);
  const CqxDispDriver element = GetNativeDriver();
  if (neighbour > index) {
    element.PutInt(OLESTR("selectedIndex"), neighbour);
    PressKeys(OLESTR("[Up]"), kWebKitKeyPress);
  } else if (neighbour != kNone) {
    element.PutInt(OLESTR("selectedIndex"), neighbour);
    PressKeys(OLESTR("[Down]"), kWebKitKeyPress);
  } else {
    element.PutInt(OLESTR("selectedIndex"), index);
  }
}

}  // namespace qxOpenAppHook
