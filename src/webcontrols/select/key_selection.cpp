/*
 * Selects an option in two steps: the script puts the selection beside the target, and one key
 * press makes the final move.
 */
#include "webcontrols/select/key_selection.h"

#include "entry/services/host_service_cache.h"
#include "framework/errors/throw_if_failed.h"
#include "qxcom/bstr.h"

namespace qxOpenAppHook {

void PressKeys(const OLECHAR *keys, KeyPressLocations locations) {
  qx::com::ComPtr<IqxInputService> input = qxOpenApps::HostService<IqxInputService>();
  if (!input) throw CqxBadHRInvokeException(E_NOINTERFACE, locations.keyboard);
  qx::com::ComPtr<IqxKeyboard> keyboard;
  HRESULT hr = input->GetKeyboard(keyboard.ReleaseAndGetAddressOf());
  // Success without an object becomes a failure here, so that a null keyboard is never used below.
  if (SUCCEEDED(hr) && !keyboard) hr = E_POINTER;
  ThrowIfFailed(hr, locations.keyboard);
  qx::com::Bstr text(keys);
  ThrowIfFailed(keyboard->SendKeys(text.Get()), locations.send);
}

void SelectOptionByKey(const CqxDispDriver &element, LONG index, KeyPressLocations locations) {
  const bool first = index == 0;
  // For index 4 this selects 3 and presses down; index 0 has no option before it, so 1 is selected
  // and up is pressed.
  element.PutInt(OLESTR("selectedIndex"), first ? 1 : index - 1);
  PressKeys(first ? OLESTR("[Up]") : OLESTR("[Down]"), locations);
}

}  // namespace qxOpenAppHook
