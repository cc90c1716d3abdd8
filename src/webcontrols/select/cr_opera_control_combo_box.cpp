#include "webcontrols/select/cr_opera_control_combo_box.h"

#include "entry/services/host_service_cache.h"
#include "webcontrols/select/key_selection.h"

namespace qxOpenAppHook {
namespace {

enum : int {
  kLocationNoKeyboard = 5311,
  kLocationKeys = 5312,
};

}  // namespace

HWND CqxCrOperaControlComboBox::FindPopup() {
  qx::com::ComPtr<IqxWindowService> windows = qxOpenApps::HostService<IqxWindowService>();
  if (!windows) return nullptr;
  return windows->FindWindowByClass(OLESTR("Chrome_RenderWidgetHostHWND"), OLESTR(""));
}

void CqxCrOperaControlComboBox::KeyboardSelect(LONG index) {
  SelectOptionByKey(GetNativeDriver(), index, {kLocationNoKeyboard, kLocationKeys});
}

void CqxCrOperaControlComboBox::SetDropDownOpen(bool open) {
  // Each does nothing when the state is already the one wanted.
  CqxWebKitControlComboBox::SetDropDownOpen(open);
  CqxWebKitControlComboBox::SetDropDownOpen(open);
}

}  // namespace qxOpenAppHook
