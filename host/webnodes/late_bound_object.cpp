/*
 * Answers IDispatch for objects whose members stand in a fixed table. GetIDsOfNames turns a name
 * into its place there, and Invoke turns that id back into the entry, checks the call against the
 * entry's kind and hands it to the derived class's Get, Put or Call. A call is recorded after
 * these checks and before it is carried out, so the record also holds calls the derived class
 * fails, but not malformed ones.
 */
#include "host/webnodes/late_bound_object.h"

#include <oleauto.h>

#include "qxcom/result.h"
#include "qxcom/wstring.h"

namespace qx::host::webnodes {

using qx::com::Variant;

LateBoundObject::LateBoundObject(std::shared_ptr<CallRecorder> recorder, std::string service,
                                 std::string object, std::span<const MemberEntry> members)
    : RecordedObject(std::move(recorder), std::move(service), std::move(object)), members_(members) {}

HRESULT LateBoundObject::GetTypeInfoCount(UINT *count) {
  if (!count) return E_INVALIDARG;
  *count = 0;
  return S_OK;
}

HRESULT LateBoundObject::GetTypeInfo(UINT, LCID, ITypeInfo **info) {
  if (!info) return E_INVALIDARG;
  *info = nullptr;
  return DISP_E_BADINDEX;
}

HRESULT LateBoundObject::GetIDsOfNames(REFIID iid, LPOLESTR *names, UINT count, LCID, DISPID *ids) {
  if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
  if (!names || !ids || count == 0) return E_INVALIDARG;
  // Ids after the first stay unknown, as they would stand for parameter names.
  for (UINT i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
  if (!names[0]) return DISP_E_UNKNOWNNAME;
  const qx::com::WStringView wanted(names[0]);
  for (size_t i = 0; i < members_.size(); ++i) {
    if (wanted != members_[i].name) continue;
    ids[0] = static_cast<DISPID>(i + 1);
    // No member has named parameters.
    return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
  }
  return DISP_E_UNKNOWNNAME;
}

const MemberEntry *LateBoundObject::Member(DISPID id) const {
  // With two members, ids 1 and 2 are found, while 0, 3 and the negative DISPID_UNKNOWN give null.
  return id >= 1 && static_cast<size_t>(id) <= members_.size() ? &members_[static_cast<size_t>(id) - 1]
                                                               : nullptr;
}

HRESULT LateBoundObject::Invoke(DISPID id, REFIID iid, LCID, WORD flags, DISPPARAMS *params, VARIANT *result,
                                EXCEPINFO *, UINT *argumentError) {
  if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
  if (!params || (params->cArgs && !params->rgvarg) || params->cNamedArgs > params->cArgs ||
      (params->cNamedArgs && !params->rgdispidNamedArgs))
    return E_INVALIDARG;
  const MemberEntry *member = Member(id);
  if (!member) return DISP_E_MEMBERNOTFOUND;
  // An exception must not cross the COM boundary, so running out of memory becomes a result code.
  try {
    return InvokeMember(id, *member, flags, *params, result, argumentError);
  } catch (const std::bad_alloc &) {
    return E_OUTOFMEMORY;
  }
}

void LateBoundObject::RecordCall(const OLECHAR *name, const std::vector<LONG> &arguments) const {
  // The table allows two arguments at most, so the last case reads exactly two.
  switch (arguments.size()) {
    case 0:
      return Record(6, name);
    case 1:
      return Record(6, name, arguments[0]);
    default:
      return Record(6, name, arguments[0], arguments[1]);
  }
}

HRESULT LateBoundObject::InvokeMember(DISPID id, const MemberEntry &member, WORD flags,
                                      const DISPPARAMS &params, VARIANT *result, UINT *argumentError) {
  Variant value;
  if (member.kind == MemberKind::kMethod) {
    // A caller may set the property-get flag along with the method flag; the method flag is enough
    // here.
    if (!(flags & DISPATCH_METHOD)) return DISP_E_MEMBERNOTFOUND;
    if (params.cNamedArgs) return DISP_E_NONAMEDARGS;
    if (params.cArgs != member.argumentCount) return DISP_E_BADPARAMCOUNT;
    std::vector<LONG> arguments;
    for (UINT i = 0; i < member.argumentCount; ++i) {
      VARIANT converted;
      VariantInit(&converted);
      // DispGetParam counts from the left, although rgvarg holds the arguments last first, and
      // converts each to a 32-bit integer: a call with ("3", 4) yields 3, then 4.
      QX_RETURN_IF_FAILED(
          DispGetParam(const_cast<DISPPARAMS *>(&params), i, VT_I4, &converted, argumentError));
      arguments.push_back(converted.lVal);
    }
    RecordCall(member.name, arguments);
    QX_RETURN_IF_FAILED(Call(id, arguments, value));
  } else if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
    if (member.kind != MemberKind::kReadWrite) return DISP_E_MEMBERNOTFOUND;
    // By the dispatch convention the new value is the sole argument and is named
    // DISPID_PROPERTYPUT.
    if (params.cNamedArgs != 1 || params.rgdispidNamedArgs[0] != DISPID_PROPERTYPUT)
      return DISP_E_PARAMNOTFOUND;
    if (params.cArgs != 1) return DISP_E_BADPARAMCOUNT;
    // This choice comes before recording, so a secret value reaches the record only wrapped as a
    // SecretArgument.
    if (IsSecret(id)) {
      const VARIANT &written = params.rgvarg[0];
      Record(6, member.name, SecretArgument{written.vt == VT_BSTR ? written.bstrVal : nullptr});
    } else {
      Record(6, member.name, params.rgvarg[0]);
    }
    return Put(id, params.rgvarg[0]);
  } else if (flags & DISPATCH_PROPERTYGET) {
    if (params.cArgs) return DISP_E_BADPARAMCOUNT;
    Record(6, member.name);
    QX_RETURN_IF_FAILED(Get(id, value));
  } else {
    return DISP_E_MEMBERNOTFOUND;
  }
  // Detach passes the value to the caller, who then has to clear it.
  if (result) *result = value.Detach();
  return S_OK;
}

}  // namespace qx::host::webnodes
