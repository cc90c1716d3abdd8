#include "webcontrols/select/select_keys.h"

#include "entry/services/host_service_cache.h"
#include "framework/errors/throw_if_failed.h"
#include "qxcom/bstr.h"

namespace qxOpenAppHook {
namespace {

enum : int {
  kLocationNoKeyboard = 4411,
  kLocationKeys = 4412,
};

}  // namespace

void PressKeys(const OLECHAR *keys) {
  qx::com::ComPtr<IqxInputService> input = qxOpenApps::HostService<IqxInputService>();
  if (!input) throw CqxBadHRInvokeException(E_NOINTERFACE, kLocationNoKeyboard);
  qx::com::ComPtr<IqxKeyboard> keyboard;
  HRESULT hr = input->GetKeyboard(keyboard.ReleaseAndGetAddressOf());
  if (SUCCEEDED(hr) && !keyboard) hr = E_POINTER;
  ThrowIfFailed(hr, kLocationNoKeyboard);
  qx::com::Bstr text(keys);
  ThrowIfFailed(keyboard->SendKeys(text.Get()), kLocationKeys);
}

}  // namespace qxOpenAppHook
