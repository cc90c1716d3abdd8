// Which argument of DISPPARAMS goes to which parameter: positional
// arguments come last first, named ones carry the parameter's position, and
// a property put passes its value as the one named argument DISPID_PROPERTYPUT.
#pragma once
#include "typelib/call_description.h"

namespace qx::platform::typelib {

constexpr int kNoArgument = -1;

// Fills sources (one per declared parameter) with the index in rgvarg of
// the argument for that parameter, or kNoArgument. On failure *argError
// (when given) names the offending argument where there is one.
HRESULT BindArguments(const CallDescription &call, INVOKEKIND kind, const DISPPARAMS &params, int *sources,
                      UINT *argError);

}  // namespace qx::platform::typelib
