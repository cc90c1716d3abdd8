/*
 * Carries the IDispatch protocol for the page objects, leaving what a member means to the derived
 * class. A caller turns a name into an id and then invokes that id; both steps ask Disconnected
 * and Answers again, since the page or the element may have changed in between. Arguments are
 * checked and converted against the member table before Get, Put or Call sees them.
 */
#include "host/engine/builtin/dispatch/dom_object.h"

#include "qxcom/result.h"

namespace qx::host::engine::builtin {

using qx::com::Variant;

HRESULT DomObject::GetTypeInfoCount(UINT *count) {
  if (!count) return E_INVALIDARG;
  *count = 0;
  return S_OK;
}

HRESULT DomObject::GetTypeInfo(UINT, LCID, ITypeInfo **info) {
  if (!info) return E_INVALIDARG;
  *info = nullptr;
  return DISP_E_BADINDEX;
}

HRESULT DomObject::GetIDsOfNames(REFIID iid, LPOLESTR *names, UINT count, LCID, DISPID *ids) {
  if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
  if (!names || !ids || count == 0) return E_INVALIDARG;
  if (Disconnected()) return RPC_E_DISCONNECTED;
  // Ids are reset first, so a failed look-up leaves no stale number behind. With count above 1,
  // ids[0] may still be filled while the rest stay unknown.
  for (UINT i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
  const MemberInfo *member = names[0] ? MemberNamed(names[0]) : nullptr;
  if (!member || !Answers(member->id)) return DISP_E_UNKNOWNNAME;
  ids[0] = static_cast<DISPID>(member->id);
  // No member has named parameters.
  return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
}

HRESULT DomObject::Invoke(DISPID id, REFIID iid, LCID, WORD flags, DISPPARAMS *params, VARIANT *result,
                          EXCEPINFO *, UINT *argumentError) {
  if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
  if (!params || (params->cArgs && !params->rgvarg) || params->cNamedArgs > params->cArgs ||
      (params->cNamedArgs && !params->rgdispidNamedArgs))
    return E_INVALIDARG;
  if (Disconnected()) return RPC_E_DISCONNECTED;
  const MemberInfo *member = MemberWithId(id);
  if (!member || !Answers(member->id)) return DISP_E_MEMBERNOTFOUND;
  // C++ exceptions must not cross the COM boundary; running out of memory becomes an HRESULT.
  try {
    return InvokeMember(*member, flags, *params, result, argumentError);
  } catch (const std::bad_alloc &) {
    return E_OUTOFMEMORY;
  }
}

HRESULT DomObject::InvokeMember(const MemberInfo &member, WORD flags, const DISPPARAMS &params,
                                VARIANT *result, UINT *argumentError) {
  Variant value;
  // The table's access decides before the flags do, so a property called with both DISPATCH_METHOD
  // and DISPATCH_PROPERTYGET is simply read.
  if (member.access == Access::kMethod) {
    if (!(flags & DISPATCH_METHOD)) return DISP_E_MEMBERNOTFOUND;
    if (params.cNamedArgs) return DISP_E_NONAMEDARGS;
    if (params.cArgs != member.argumentCount) return DISP_E_BADPARAMCOUNT;
    // Room for two: no row of the member table may declare more arguments.
    Variant arguments[2];
    for (UINT i = 0; i < member.argumentCount; ++i) {
      VARIANT converted;
      // DispGetParam counts from the left although rgvarg is stored in reverse, so for
      // elementFromPoint(10, 20) arguments[0] is 10.
      const HRESULT hr = DispGetParam(const_cast<DISPPARAMS *>(&params), i, member.argumentTypes[i],
                                      &converted, argumentError);
      if (FAILED(hr)) return hr;
      arguments[i] = Variant(converted);
      (void)VariantClear(&converted);
    }
    QX_RETURN_IF_FAILED(Call(member.id, arguments, value));
  } else if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
    if (member.access != Access::kReadWrite) return DISP_E_MEMBERNOTFOUND;
    if (params.cNamedArgs != 1 || params.rgdispidNamedArgs[0] != DISPID_PROPERTYPUT)
      return DISP_E_PARAMNOTFOUND;
    if (params.cArgs != 1) return DISP_E_BADPARAMCOUNT;
    Variant converted;
    if (FAILED(VariantChangeType(&converted, &params.rgvarg[0], 0, member.valueType))) {
      if (argumentError) *argumentError = 0;
      return DISP_E_TYPEMISMATCH;
    }
    QX_RETURN_IF_FAILED(Put(member.id, converted));
    // Only a put that succeeded reports a change to the page.
    page_->Changed();
    return S_OK;
  } else if (flags & DISPATCH_PROPERTYGET) {
    if (params.cArgs) return DISP_E_BADPARAMCOUNT;
    QX_RETURN_IF_FAILED(Get(member.id, value));
  } else {
    return DISP_E_MEMBERNOTFOUND;
  }
  // The result is optional; Detach hands ownership to the caller.
  if (result) *result = value.Detach();
  return S_OK;
}

}  // namespace qx::host::engine::builtin
