#include "host/script/member_kinds.h"

#include "qxcom/com_ptr.h"

namespace qx::host::script {
namespace {

using qx::com::ComPtr;

// Parameters a script passes: the result and the locale are not among them.
SHORT ScriptParameters(const FUNCDESC &desc) {
  SHORT count = 0;
  for (SHORT i = 0; i < desc.cParams; ++i)
    if (!(desc.lprgelemdescParam[i].paramdesc.wParamFlags & (PARAMFLAG_FRETVAL | PARAMFLAG_FLCID))) ++count;
  return count;
}

// Adds the kinds of the member in this type and the types it derives from;
// answers whether any was found. The depth bounds a malformed chain.
bool AddKinds(ITypeInfo *info, DISPID id, MemberKinds &kinds, int depth) {
  TYPEATTR *attr = nullptr;
  if (depth > 16 || FAILED(info->GetTypeAttr(&attr)) || !attr) return false;
  const WORD functions = attr->cFuncs, variables = attr->cVars, bases = attr->cImplTypes;
  info->ReleaseTypeAttr(attr);
  bool found = false;
  for (UINT i = 0; i < functions; ++i) {
    FUNCDESC *desc = nullptr;
    if (FAILED(info->GetFuncDesc(i, &desc)) || !desc) continue;
    if (desc->memid == id) {
      found = true;
      const bool parameters = ScriptParameters(*desc) > 0;
      switch (desc->invkind) {
        case INVOKE_FUNC:
          kinds.method = true;
          break;
        case INVOKE_PROPERTYGET:
          (parameters ? kinds.getWithParameters : kinds.get) = true;
          break;
        case INVOKE_PROPERTYPUT:
          kinds.put = true;
          break;
        case INVOKE_PROPERTYPUTREF:
          kinds.putReference = true;
          break;
      }
    }
    info->ReleaseFuncDesc(desc);
  }
  for (UINT i = 0; i < variables; ++i) {
    VARDESC *desc = nullptr;
    if (FAILED(info->GetVarDesc(i, &desc)) || !desc) continue;
    if (desc->memid == id) {
      found = kinds.get = true;
      kinds.put = !(desc->wVarFlags & VARFLAG_FREADONLY);
    }
    info->ReleaseVarDesc(desc);
  }
  for (UINT i = 0; i < bases && !found; ++i) {
    HREFTYPE reference = 0;
    ComPtr<ITypeInfo> base;
    if (SUCCEEDED(info->GetRefTypeOfImplType(i, &reference)) &&
        SUCCEEDED(info->GetRefTypeInfo(reference, base.ReleaseAndGetAddressOf())) && base)
      found = AddKinds(base.Get(), id, kinds, depth + 1);
  }
  return found;
}

}  // namespace

HRESULT FindMemberKinds(IDispatch *object, qx::com::WStringView name, MemberKinds &kinds) {
  qx::com::WString text(name);
  LPOLESTR names[] = {text.data()};
  DISPID id = DISPID_UNKNOWN;
  if (const HRESULT hr = object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id); FAILED(hr))
    return hr;
  MemberKinds found;
  found.id = id;
  UINT count = 0;
  if (SUCCEEDED(object->GetTypeInfoCount(&count))) {
    // In the object's search order: the first type that has the member decides.
    for (UINT i = 0; i < count && !found.typed; ++i) {
      ComPtr<ITypeInfo> info;
      if (SUCCEEDED(object->GetTypeInfo(i, LOCALE_USER_DEFAULT, info.ReleaseAndGetAddressOf())) && info)
        found.typed = AddKinds(info.Get(), id, found, 0);
    }
  }
  kinds = found;
  return S_OK;
}

}  // namespace qx::host::script
