// What a finished call of a member comes to for the caller.
#pragma once
#include "typelib/call_description.h"

namespace qx::platform::typelib {

// The storage an [out, retval] parameter writes to, in temp, which becomes
// the result.
void *RetvalStorage(const ArgPlan &plan, VARIANT &temp);

// A failed member raises DISP_E_EXCEPTION with the exception filled from
// the thread's error information; a member that succeeded hands over its
// [out, retval] value (retval, null when it has none) as the result, or
// frees it when the caller asked for none. Either way retval is left empty.
HRESULT FinishCall(const CallDescription &call, HRESULT returned, VARIANT *retval, VARIANT *result,
                   EXCEPINFO *exception);

}  // namespace qx::platform::typelib
