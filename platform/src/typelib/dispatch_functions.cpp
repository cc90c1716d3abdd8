// The dispatch helpers of OLE Automation: name lookup and invocation through
// a type info, and reading one argument of a call.
#include <oleauto.h>

#include "com/api_boundary.h"

extern "C" HRESULT DispGetIDsOfNames(ITypeInfo *ptinfo, LPOLESTR *rgszNames, UINT cNames, DISPID *rgdispid) {
  return qx::platform::HResultBoundary([&]() -> HRESULT {
    if (!ptinfo) return E_INVALIDARG;
    return ptinfo->GetIDsOfNames(rgszNames, cNames, rgdispid);
  });
}

extern "C" HRESULT DispInvoke(void *_this, ITypeInfo *ptinfo, DISPID dispidMember, WORD wFlags,
                              DISPPARAMS *pparams, VARIANT *pvarResult, EXCEPINFO *pexcepinfo,
                              UINT *puArgErr) {
  return qx::platform::HResultBoundary([&]() -> HRESULT {
    if (!ptinfo) return E_INVALIDARG;
    return ptinfo->Invoke(_this, dispidMember, wFlags, pparams, pvarResult, pexcepinfo, puArgErr);
  });
}

// The position is looked up first: an argument that is not there is
// DISP_E_PARAMNOTFOUND whatever else is wrong with the call. Once it is
// found, any failure names its index in rgvarg through puArgErr.
extern "C" HRESULT DispGetParam(DISPPARAMS *pdispparams, UINT position, VARTYPE vtTarg, VARIANT *pvarResult,
                                UINT *puArgErr) {
  return qx::platform::HResultBoundary([&]() -> HRESULT {
    if (!pdispparams || pdispparams->cNamedArgs > pdispparams->cArgs ||
        (pdispparams->cNamedArgs && !pdispparams->rgdispidNamedArgs))
      return E_INVALIDARG;
    // A named argument whose identifier is the position wins; otherwise the
    // positional arguments count from the end of rgvarg.
    UINT index = pdispparams->cArgs;
    for (UINT i = 0; i < pdispparams->cNamedArgs; ++i)
      if (pdispparams->rgdispidNamedArgs[i] == static_cast<DISPID>(position)) index = i;
    const UINT positional = pdispparams->cArgs - pdispparams->cNamedArgs;
    if (index == pdispparams->cArgs && position < positional) index = pdispparams->cArgs - 1 - position;
    if (index == pdispparams->cArgs) return DISP_E_PARAMNOTFOUND;
    HRESULT hr = E_INVALIDARG;
    if (pvarResult && pdispparams->rgvarg) {
      VariantInit(pvarResult);
      hr = VariantChangeType(pvarResult, &pdispparams->rgvarg[index], 0, vtTarg);
    }
    if (FAILED(hr) && puArgErr) *puArgErr = index;
    return hr;
  });
}
