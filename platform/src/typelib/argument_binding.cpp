/*
 * Assigns arguments in three passes: the value of a property put, then the positional arguments
 * along call.passed, then the named ones, which may only fill parameters still free.
 */
#include "typelib/argument_binding.h"

namespace qx::platform::typelib {

namespace {
bool Passed(const CallDescription &call, DISPID position) {
  for (unsigned p : call.passed)
    if (static_cast<DISPID>(p) == position) return true;
  return false;
}
}  // namespace

HRESULT BindArguments(const CallDescription &call, INVOKEKIND kind, const DISPPARAMS &params, int *sources,
                      UINT *argError) {
  for (std::size_t i = 0; i < call.args.size(); ++i) sources[i] = kNoArgument;
  const UINT count = params.cArgs;
  UINT named = params.cNamedArgs;
  std::size_t passed = call.passed.size();

  if (kind & (INVOKE_PROPERTYPUT | INVOKE_PROPERTYPUTREF)) {
    if (named != 1 || params.rgdispidNamedArgs[0] != DISPID_PROPERTYPUT) return DISP_E_PARAMNOTFOUND;
    if (passed == 0) return DISP_E_BADPARAMCOUNT;
    // Named arguments lead rgvarg, so the value is at index 0. Shrinking passed keeps positional
    // arguments off its parameter.
    sources[call.passed[--passed]] = 0;  // the value is the last parameter
    named = 0;
  }
  const UINT positional = count - params.cNamedArgs;
  // Arguments to a property that takes none would index the collection it
  // answers, and it is none.
  if (positional > passed)
    return kind == INVOKE_PROPERTYGET && passed == 0 ? DISP_E_NOTACOLLECTION : DISP_E_BADPARAMCOUNT;
  // With three positional arguments and no named ones, the first three passed parameters read
  // indexes 2, 1 and 0.
  for (UINT j = 0; j < positional; ++j) sources[call.passed[j]] = static_cast<int>(count - 1 - j);
  for (UINT i = 0; i < named; ++i) {
    const DISPID position = params.rgdispidNamedArgs[i];
    // Passed must be asked first: it stops a negative or too large position from indexing sources.
    if (!Passed(call, position) || sources[position] != kNoArgument) {
      if (argError) *argError = i;
      return DISP_E_PARAMNOTFOUND;
    }
    sources[position] = static_cast<int>(i);
  }
  return S_OK;
}

}  // namespace qx::platform::typelib
