#include "webcontrols/presto/opera_control_combo_box.h"

#include "entry/services/host_service_cache.h"
#include "host_windows.h"
#include "webcontrols/select/key_selection.h"
#include "webcontrols/select/popup_state.h"
#include "webcontrols/select/select_notices.h"
#include "webcontrols/select/select_options.h"
#include "webcontrols/templates/click_agent.h"
#include "webcontrols/templates/drop_down_failures.h"
#include "webcontrols/templates/shift_key_text.h"

namespace qxOpenAppHook {
namespace {

using qx::com::ComPtr;

enum : int {
  kLocationCloseKeyboard = 5601,
  kLocationCloseKey = 5602,
  kLocationSelectKeyboard = 5603,
  kLocationSelectKey = 5604,
  kLocationOptionProvider = 5605,
};

constexpr int kLeftMouseButton = 0;

}  // namespace

HWND CqxOperaControlComboBox::FindPopup() { return FindPopupByClass(OLESTR("OperaWindowClass"), OLESTR("")); }

bool CqxOperaControlComboBox::IsDropDownOpen() {
  NoticeWindowOf(GetNodeKey());
  const HWND popup = FindPopup();
  return popup && IsPopupShown(popup);
}

void CqxOperaControlComboBox::SetDropDownOpen(bool open) {
  if (IsDropDownOpen() == open) return;
  if (open) {
    ClickNative(GetNodeObjectOrThrow().Get());
  } else {
    PressKeys(OLESTR("[Esc]"), {kLocationCloseKeyboard, kLocationCloseKey});
  }
}

qx::com::WString CqxOperaControlComboBox::GetDisplayedText() {
  return OptionTextOf(GetNativeDriver(), GetSelectedIndex());
}

LONG CqxOperaControlComboBox::GetSelectedIndex() { return SelectedOptionIndexOf(GetNativeDriver()); }

void CqxOperaControlComboBox::GetItemText(qx::com::WString &text, LONG index) {
  text = OptionTextOf(GetNativeDriver(), index);
}

LONG CqxOperaControlComboBox::GetItemCount() { return OptionCountOf(GetNativeDriver()); }

void CqxOperaControlComboBox::SelectItemAt(LONG index, const qx::com::WString &caption) {
  const CqxDispDriver element = GetNativeDriver();
  CqxDispDriver option = OptionOf(element, index);
  if (option.GetBool(OLESTR("disabled"))) throw ComboItemDisabled(caption);
  // A single option is highlighted already; no key could move onto it.
  if (OptionCountOf(element) > 1)
    SelectOptionByKey(element, index, {kLocationSelectKeyboard, kLocationSelectKey});
  const HWND popup = FindPopup();
  if (!popup || !option.IsBound()) throw CqxBadHRInvokeException(E_FAIL, kLocationOptionProvider);
  ComPtr<IqxWin32CtrlStdActionsWindow> provider(
      qx::com::CreateObject<COptionRectProvider>(popup, std::move(option)));
  if (!provider) throw CqxBadHRInvokeException(E_OUTOFMEMORY, kLocationOptionProvider);
  ClickWithAgent(CreateClickAgent(GetNodeKey(), provider.Get()).Get(), kLeftMouseButton, false, kDefaultPoint,
                 kDefaultPoint, skNoShift);
}

}  // namespace qxOpenAppHook
