// What a finished call of a member comes to for the caller.
#pragma once
#include "typelib/argument_values.h"
#include "typelib/call_description.h"

namespace qx::platform::typelib {

// The storage an [out, retval] parameter writes to, in temp, which becomes
// the result.
inline void *RetvalStorage(VARTYPE vt, VARIANT &temp) {
  if (vt == VT_VARIANT) return &temp;
  temp.vt = vt;
  temp.llVal = 0;  // a member that writes less than the union leaves no noise
  return ValueAddress(temp, vt);
}

// A failed member: DISP_E_EXCEPTION, with the exception filled from the
// thread's error information; what it left in retval (when it has one) is
// freed.
HRESULT RaiseFailure(HRESULT failure, VARIANT *retval, EXCEPINFO *exception);

// A member that succeeded hands over its [out, retval] value (retval, null
// when it has none) as the result, or frees it when the caller asked for
// none; a failed one raises its failure. Either way retval is left empty.
inline HRESULT FinishCall(const CallDescription &call, HRESULT returned, VARIANT *retval, VARIANT *result,
                          EXCEPINFO *exception) {
  if (retval && call.args[static_cast<std::size_t>(call.retval)].vt == VT_DECIMAL)
    retval->vt = VT_DECIMAL;  // the member wrote over it
  if (FAILED(returned)) return RaiseFailure(returned, retval, exception);
  if (!retval) return S_OK;
  if (result) {
    *result = *retval;
    retval->vt = VT_EMPTY;  // what VariantInit does
  } else {
    (void)VariantClear(retval);  // an owned string or interface nobody asked for
  }
  return S_OK;
}

}  // namespace qx::platform::typelib
