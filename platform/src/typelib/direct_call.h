// The call of a member through its typed call when the caller passes every
// parameter positionally (a property put names its value alone) and each
// argument already has the parameter's type: the arguments are read where
// they are, with no binding table, no frame of temporaries and no coercion.
#pragma once
#include <optional>

#include "typelib/call_description.h"

namespace qx::platform::typelib {

// Nothing when the call needs more than that (a coercion, a default, a
// named argument, an interface to ask for, a wrong count): the frame path
// then makes it, or reports why it cannot be made. Nothing has happened
// by then.
std::optional<HRESULT> TryDirectCall(const CallDescription &call, INVOKEKIND kind, void *instance,
                                     const DISPPARAMS &params, VARIANT *result, EXCEPINFO *exception);

}  // namespace qx::platform::typelib
