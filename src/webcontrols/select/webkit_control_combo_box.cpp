#include "webcontrols/select/webkit_control_combo_box.h"

#include "entry/services/host_service_cache.h"
#include "framework/errors/throw_if_failed.h"
#include "framework/extender/object_use_notification.h"
#include "qxhost.h"
#include "webcontrols/select/highlight_band.h"
#include "webcontrols/select/popup_state.h"
#include "webcontrols/select/select_notices.h"
#include "webcontrols/templates/click_agent.h"
#include "webcontrols/templates/drop_down_failures.h"
#include "webcontrols/templates/lazy_clicker.h"

namespace qxOpenAppHook {
namespace {

using qx::com::ComPtr;

enum : int {
  kLocationPopupCapture = 162,
  kLocationNoWindowService = 4401,
  kLocationPopupPicture = 4402,
};

// The action-context notice of a choice in the pop-up.
constexpr LONG kPopupChoice = 2;
constexpr int kLeftMouseButton = 0;

// Two host services take part: one captures the window and yields a number, the other turns that
// number into a picture. A missing service or a failed step throws with its own location code.
ComPtr<IqxPicture> CapturePopup(HWND popup) {
  ComPtr<IqxWindowService> windows = qxOpenApps::HostService<IqxWindowService>();
  if (!windows) throw CqxBadHRInvokeException(E_NOINTERFACE, kLocationNoWindowService);
  LONG capture = 0;
  if (!windows->CaptureWindow(popup, 0, &capture))
    throw CqxBadHRInvokeException(E_FAIL, kLocationPopupCapture);
  ComPtr<IqxPictureService> pictures = qxOpenApps::HostService<IqxPictureService>();
  if (!pictures) throw CqxBadHRInvokeException(E_NOINTERFACE, kLocationPopupPicture);
  ComPtr<IqxPicture> picture;
  HRESULT hr = pictures->GetPicture(capture, picture.ReleaseAndGetAddressOf());
  // Success without a picture is turned into a failure, so the caller can use the result without a
  // null test.
  if (SUCCEEDED(hr) && !picture) hr = E_POINTER;
  ThrowIfFailed(hr, kLocationPopupPicture);
  return picture;
}

}  // namespace

bool CqxWebKitControlComboBox::IsDropDownOpen() {
  NoticeWindowOf(GetNodeKey());
  const HWND popup = FindPopup();
  return popup && IsPopupShown(popup);
}

void CqxWebKitControlComboBox::SetDropDownOpen(bool open) {
  // The state is compared first because a click on a list already in the wanted state would
  // reverse it.
  if (IsDropDownOpen() == open) return;
  // The same click opens and closes the pop-up.
  ClickNative(GetNodeObjectOrThrow().Get());
}

qx::com::WString CqxWebKitControlComboBox::GetDisplayedText() { return OptionText(GetSelectedIndex()); }

LONG CqxWebKitControlComboBox::GetSelectedIndex() { return SelectedOptionIndex(); }

void CqxWebKitControlComboBox::SelectItemAt(LONG index, const qx::com::WString &caption) {
  // Tested before the key press, so a refused item leaves the browser's selection where it was.
  if (IsOptionDisabled(index)) throw ComboItemDisabled(caption);
  // Must come before the capture: the picture shows the item only by its highlight.
  KeyboardSelect(index);
  NotifyActionContext(FindPopup(), kDefaultPoint, kDefaultPoint, kPopupChoice);
  // The pop-up is looked for anew at each step: the browser may redraw it as
  // a new window when the selection moves.
  const RECT highlight = FindHighlightBand(CapturePopup(FindPopup()).Get());
  CqxLazyClicker::ClickRect(GetNodeKey(), FindPopup(), highlight, kDefaultPoint, kDefaultPoint, skNoShift,
                            false, kLeftMouseButton, true);
}

}  // namespace qxOpenAppHook
