#include "typelib/call_result.h"

#include "qxcom/com_ptr.h"
#include "typelib/argument_values.h"

namespace qx::platform::typelib {

namespace {
// Without error information the exception carries only the failure code,
// as on Windows and under Wine.
HRESULT ReportException(HRESULT failure, EXCEPINFO *exception) {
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
}  // namespace

void *RetvalStorage(const ArgPlan &plan, VARIANT &temp) {
  if (plan.vt == VT_VARIANT) return &temp;
  temp.vt = plan.vt;
  temp.llVal = 0;  // a member that writes less than the union leaves no noise
  return ValueAddress(temp, plan.vt);
}

HRESULT FinishCall(const CallDescription &call, HRESULT returned, VARIANT *retval, VARIANT *result,
                   EXCEPINFO *exception) {
  if (retval && call.args[static_cast<std::size_t>(call.retval)].vt == VT_DECIMAL)
    retval->vt = VT_DECIMAL;  // the member wrote over it
  if (FAILED(returned)) {
    if (retval) (void)VariantClear(retval);
    return ReportException(returned, exception);
  }
  if (retval && result) {
    *result = *retval;
    VariantInit(retval);
  } else if (retval) {
    (void)VariantClear(retval);  // an owned string or interface nobody asked for
  }
  return S_OK;
}

}  // namespace qx::platform::typelib
