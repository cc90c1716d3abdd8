/*
 * Shifts an item's rectangle from the element's origin to the browser window's, both origins being
 * taken in screen coordinates. Without a window or the element's position it answers
 * VARIANT_FALSE.
 */
#include "webcontrols/select/webkit_control_list_box.h"

namespace qxOpenAppHook {

using qx::com::ComPtr;

HWND CqxWebKitControlListBox::CItemOffsetRectProvider::GetActionWindow() {
  ComPtr<IqxNodeWindow> shown = node_.Query<IqxNodeWindow>();
  HWND window = nullptr;
  if (!shown || FAILED(shown->GetWindow(&window))) return nullptr;
  return window;
}

VARIANT_BOOL CqxWebKitControlListBox::CItemOffsetRectProvider::GetActionRect(RECT *rect) {
  ComPtr<IqxNodeControl> geometry = node_.Query<IqxNodeControl>();
  LONG left = 0, top = 0;
  if (!rect || !geometry || FAILED(geometry->GetScreenLeft(&left)) || FAILED(geometry->GetScreenTop(&top)))
    return VARIANT_FALSE;
  RECT window{};
  if (!GetWindowRect(GetActionWindow(), &window)) return VARIANT_FALSE;
  // With the element at screen left 300 and the window at 100, dx is 200: an item from 5 to 50
  // becomes 205 to 250.
  const LONG dx = left - window.left, dy = top - window.top;
  *rect = {item_.left + dx, item_.top + dy, item_.right + dx, item_.bottom + dy};
  return VARIANT_TRUE;
}

}  // namespace qxOpenAppHook
