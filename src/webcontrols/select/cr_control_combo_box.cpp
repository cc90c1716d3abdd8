/*
 * Finds the open list of a Chrome SELECT element among the windows of the element's owner, and
 * leaves selection by keyboard to the shared key helper. The search goes from the node's window to
 * that window's owner, then through the owner's windows, testing style, class and position. A
 * missing object or a failed result before the walk answers null, just as when no window fits.
 */
#include "webcontrols/select/cr_control_combo_box.h"

#include <cstdlib>

#include "entry/services/host_service_cache.h"
#include "qxcom/bstr.h"
#include "webcontrols/select/key_selection.h"

namespace qxOpenAppHook {
namespace {

using qx::com::ComPtr;

enum : int {
  kLocationNoKeyboard = 4411,
  kLocationKeys = 4412,
};

constexpr DWORD kPopupStyle = WS_POPUP | WS_VISIBLE;
// How far a pop-up may lie from the element's edge.
constexpr LONG kPopupGap = 2;

bool IsChromePopupClass(const qx::com::Bstr &name) {
  const qx::com::WString text = name.Str();
  return text == OLESTR("Chrome_RenderWidgetHostHWND") || text == OLESTR("Chrome_WidgetWin_1");
}

// The element's rectangle on the screen; nothing when the node cannot say.
bool ElementScreenRect(IqxNodeControl *geometry, RECT &rect) {
  // On failure rect may be partly filled, so callers may use it only when the answer is true.
  LONG width = 0, height = 0;
  if (FAILED(geometry->GetScreenLeft(&rect.left)) || FAILED(geometry->GetScreenTop(&rect.top)) ||
      FAILED(geometry->GetWidth(&width)) || FAILED(geometry->GetHeight(&height))) {
    return false;
  }
  rect.right = rect.left + width;
  rect.bottom = rect.top + height;
  return true;
}

}  // namespace

HWND CqxCrControlComboBox::FindPopup() {
  ComPtr<IqxNodeWindow> shown = NodeWindow();
  ComPtr<IqxNodeControl> geometry = NodeGeometry();
  if (!shown || !geometry) return nullptr;
  RECT element{};
  if (!ElementScreenRect(geometry.Get(), element)) return nullptr;
  ComPtr<IqxWindowService> windows = qxOpenApps::HostService<IqxWindowService>();
  ComPtr<IqxWindowOwners> owners = qxOpenApps::HostService<IqxWindowOwners>();
  HWND window = nullptr;
  DWORD owner = 0, thread = 0;
  if (!windows || !owners || FAILED(shown->GetWindow(&window)) ||
      FAILED(owners->GetWindowOwner(window, &owner, &thread))) {
    return nullptr;
  }
  ComPtr<IqxWindowList> list;
  LONG count = 0;
  if (FAILED(windows->GetOwnerWindows(owner, list.ReleaseAndGetAddressOf())) || !list ||
      FAILED(list->GetCount(&count))) {
    return nullptr;
  }
  // The first fitting window in list order wins. A window whose class or rectangle cannot be read
  // is passed over instead of ending the search, since windows can close during the walk.
  for (LONG i = 0; i < count; ++i) {
    HWND *candidate = nullptr;
    if (FAILED(list->GetItem(i, &candidate)) || !candidate) continue;
    qx::com::Bstr className;
    RECT rect{};
    if (FAILED(windows->GetClassName(*candidate, className.Out())) ||
        FAILED(windows->GetWindowRect(*candidate, &rect))) {
      continue;
    }
    // Both style bits must be set, not just one. The horizontal position is not compared;
    // vertically, an element bottom of 300 accepts a pop-up top from 298 to 302.
    if ((windows->GetStyle(*candidate) & kPopupStyle) != kPopupStyle || !IsChromePopupClass(className))
      continue;
    // Below the element, or above it when the screen's bottom is near.
    if (std::labs(element.bottom - rect.top) <= kPopupGap ||
        std::labs(element.top - rect.bottom) <= kPopupGap)
      return *candidate;
  }
  return nullptr;
}

void CqxCrControlComboBox::KeyboardSelect(LONG index) {
  SelectOptionByKey(GetNativeDriver(), index, {kLocationNoKeyboard, kLocationKeys});
}

}  // namespace qxOpenAppHook
