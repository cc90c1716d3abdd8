#include "oleaut/variant_reference.h"

#include <cstring>

#include "oleaut/vartype_info.h"

namespace qx::oleaut {
namespace {

HRESULT FollowOnce(const VARIANT &reference, VARIANT *view) {
  if (!reference.byref) return E_INVALIDARG;
  const VARTYPE vt = reference.vt & ~VT_BYREF;
  if (vt == VT_VARIANT) {
    *view = *reference.pvarVal;
  } else if (vt == VT_DECIMAL) {
    view->decVal = *reference.pdecVal;  // its first field shares the place of the type tag
    view->vt = VT_DECIMAL;
  } else {
    view->vt = vt;
    // Every other value starts at the union's first byte.
    const std::size_t size = (vt & VT_ARRAY) ? sizeof(SAFEARRAY *) : ElementSize(vt);
    std::memcpy(&view->llVal, reference.byref, size);
  }
  return S_OK;
}

}  // namespace

HRESULT ReadThroughReference(const VARIANT &v, VARIANT *view) {
  if (!(v.vt & VT_BYREF)) {
    *view = v;
    return S_OK;
  }
  const HRESULT hr = FollowOnce(v, view);
  if (FAILED(hr) || !(view->vt & VT_BYREF)) return hr;
  if (view->vt == (VT_VARIANT | VT_BYREF)) return E_INVALIDARG;
  const VARIANT inner = *view;
  return FollowOnce(inner, view);
}

}  // namespace qx::oleaut
