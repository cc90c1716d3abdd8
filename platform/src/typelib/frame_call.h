// The call of a member in general: the arguments bound to the parameters by
// position and by name, defaults filled in, each coerced to its parameter's
// type in a frame of temporaries, then the typed call or libffi.
#pragma once
#include "typelib/call_description.h"

namespace qx::platform::typelib {

HRESULT CallThroughFrame(const CallDescription &call, INVOKEKIND kind, void *instance,
                         const DISPPARAMS &params, VARIANT *result, EXCEPINFO *exception, UINT *argError);

}  // namespace qx::platform::typelib
