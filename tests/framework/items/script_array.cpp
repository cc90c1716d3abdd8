/*
 * Lets a vector of variants be read through IDispatch in two steps: GetIDsOfNames turns a name
 * into an id and notes the name, then Invoke reads the property with that id. An element's id is
 * its position, and "length" has the id 1000, so the two stay apart for up to 1000 elements.
 */
#include "script_array.h"

#include <string>
#include <utility>

namespace qxOpenAppHook::testing {
namespace {

qx::com::WString DecimalName(size_t index) {
  const std::string digits = std::to_string(index);
  return qx::com::WString(digits.begin(), digits.end());
}

}  // namespace

// The default length is taken from elements_, which is declared before length_ and so already
// filled; the parameter has been moved from by then.
ScriptArray::ScriptArray(std::vector<qx::com::Variant> elements, std::optional<LONG> length)
    : elements_(std::move(elements)), length_(length.value_or(static_cast<LONG>(elements_.size()))) {}

HRESULT ScriptArray::GetTypeInfoCount(UINT *count) {
  *count = 0;
  return S_OK;
}

HRESULT ScriptArray::GetTypeInfo(UINT, LCID, ITypeInfo **typeInfo) {
  *typeInfo = nullptr;
  return DISP_E_BADINDEX;
}

HRESULT ScriptArray::GetIDsOfNames(REFIID, LPOLESTR *names, UINT count, LCID, DISPID *dispIds) {
  HRESULT hr = S_OK;
  for (UINT i = 0; i < count; ++i) {
    const qx::com::WString name = names[i];
    namesAsked_.push_back(name);
    dispIds[i] = DISPID_UNKNOWN;
    if (name == OLESTR("length")) {
      dispIds[i] = kLength;
      continue;
    }
    for (size_t at = 0; at < elements_.size(); ++at) {
      if (name == DecimalName(at)) dispIds[i] = static_cast<DISPID>(at);
    }
    if (dispIds[i] == DISPID_UNKNOWN) hr = DISP_E_UNKNOWNNAME;
  }
  return hr;
}

HRESULT ScriptArray::Invoke(DISPID dispId, REFIID, LCID, WORD flags, DISPPARAMS *, VARIANT *result,
                            EXCEPINFO *, UINT *) {
  if (!(flags & DISPATCH_PROPERTYGET) || !result) return DISP_E_MEMBERNOTFOUND;
  if (dispId == kLength) {
    *result = qx::com::Variant::Int(length_).Detach();
    return S_OK;
  }
  if (dispId < 0 || static_cast<size_t>(dispId) >= elements_.size()) return DISP_E_MEMBERNOTFOUND;
  // VariantCopy clears its target first, so the caller must pass an initialised result.
  return VariantCopy(result, &elements_[static_cast<size_t>(dispId)]);
}

}  // namespace qxOpenAppHook::testing
