#include "webcontrols/select/type_extension.h"

#include "framework/errors/invoke_exception.h"

namespace qxOpenAppHook {

CqxDispDriver TypeExtensionOf(CqxOpenAppCtrlExtender &control, const GUID &type, int location) {
  // GUIDs go to the host as text with braces and upper-case digits.
  OLECHAR name[40] = {};
  StringFromGUID2(type, name, 40);
  qx::com::ComPtr<IDispatch> extension;
  HRESULT hr = control.GetNodeExtension(name, extension.ReleaseAndGetAddressOf());
  if (hr == S_OK && !extension) hr = E_POINTER;
  if (hr != S_OK) throw CqxBadHRInvokeException(hr, location);
  return CqxDispDriver(extension.Get());
}

}  // namespace qxOpenAppHook
