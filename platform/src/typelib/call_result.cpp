#include "typelib/call_result.h"

#include "qxcom/com_ptr.h"

namespace qx::platform::typelib {

// Without error information the exception carries only the failure code,
// as on Windows and under Wine.
HRESULT RaiseFailure(HRESULT failure, VARIANT *retval, EXCEPINFO *exception) {
  if (retval) (void)VariantClear(retval);
  if (!exception) return DISP_E_EXCEPTION;
  *exception = EXCEPINFO{};
  exception->scode = failure;
  qx::com::ComPtr<IErrorInfo> info;
  if (GetErrorInfo(0, info.GetAddressOf()) == S_OK && info) {
    (void)info->GetSource(&exception->bstrSource);
    (void)info->GetDescription(&exception->bstrDescription);
    (void)info->GetHelpFile(&exception->bstrHelpFile);
    (void)info->GetHelpContext(&exception->dwHelpContext);
  }
  return DISP_E_EXCEPTION;
}

}  // namespace qx::platform::typelib
