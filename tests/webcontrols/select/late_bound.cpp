/*
 * Implements IDispatch over a list of members that tests register with On, each with a read and a
 * write function. A caller first turns a name into an id, which is the member's position plus one,
 * and then invokes that id to read or write.
 */
#include "late_bound.h"

#include <stdexcept>

namespace qxOpenAppHook::testing {

using qx::com::Variant;

// Returns the object so that calls can be chained; the order of the calls fixes the ids.
LateBound &LateBound::On(qx::com::WString name, Method read, Setter write) {
  members_.push_back({std::move(name), std::move(read), std::move(write)});
  return *this;
}

HRESULT LateBound::GetTypeInfoCount(UINT *count) {
  *count = 0;
  return S_OK;
}

HRESULT LateBound::GetTypeInfo(UINT, LCID, ITypeInfo **typeInfo) {
  *typeInfo = nullptr;
  return DISP_E_BADINDEX;
}

HRESULT LateBound::GetIDsOfNames(REFIID, LPOLESTR *names, UINT count, LCID, DISPID *dispIds) {
  HRESULT hr = S_OK;
  for (UINT i = 0; i < count; ++i) {
    dispIds[i] = DISPID_UNKNOWN;
    // The search does not stop at a match, so of two members with the same name the later one
    // wins.
    for (size_t m = 0; m < members_.size(); ++m)
      if (members_[m].name == names[i]) dispIds[i] = static_cast<DISPID>(m + 1);
    if (dispIds[i] == DISPID_UNKNOWN) hr = DISP_E_UNKNOWNNAME;
  }
  return hr;
}

HRESULT LateBound::Invoke(DISPID dispId, REFIID, LCID, WORD flags, DISPPARAMS *params, VARIANT *result,
                          EXCEPINFO *, UINT *) {
  if (dispId < 1 || dispId > static_cast<DISPID>(members_.size())) return DISP_E_MEMBERNOTFOUND;
  const Member &member = members_[static_cast<size_t>(dispId - 1)];
  // A write needs a setter and exactly one argument; without them the member counts as not found.
  if (flags & DISPATCH_PROPERTYPUT) {
    if (!member.write || params->cArgs != 1) return DISP_E_MEMBERNOTFOUND;
    member.write(params->rgvarg[0]);
    return S_OK;
  }
  Arguments arguments;
  // COM passes arguments last first, so f(a, b) arrives as b, a; walking backwards restores the
  // order of the call.
  for (UINT i = params->cArgs; i > 0; --i) arguments.emplace_back(params->rgvarg[i - 1]);
  try {
    Variant answer = member.read(arguments);
    // The caller may pass no result; otherwise Detach hands the value over and the caller has to
    // clear it.
    if (result) *result = answer.Detach();
  } catch (const std::out_of_range &) {
    // As a page answers for an index it has no item at.
    return DISP_E_BADINDEX;
  }
  return S_OK;
}

qx::com::ComPtr<LateBound> MakeLateBound() { return qx::com::MakeObject<LateBound>(); }

Variant ObjectValue(const qx::com::ComPtr<LateBound> &object) {
  return Variant::Dispatch(static_cast<IDispatch *>(object.Get()));
}

}  // namespace qxOpenAppHook::testing
