// The children of an accessible object as VARIANTs: a child that is an
// object of its own comes as VT_DISPATCH, a simple element as its VT_I4
// child id (1 for the first child).
#include <oleacc.h>

#include <algorithm>

extern "C" HRESULT AccessibleChildren(IAccessible *paccContainer, LONG iChildStart, LONG cChildren,
                                      VARIANT *rgvarChildren, LONG *pcObtained) {
  if (!paccContainer || !rgvarChildren || !pcObtained || iChildStart < 0 || cChildren < 0)
    return E_INVALIDARG;
  *pcObtained = 0;
  LONG total = 0;
  const HRESULT hr = paccContainer->get_accChildCount(&total);
  if (FAILED(hr)) return hr;
  const LONG count = std::clamp<LONG>(total - iChildStart, 0, cChildren);
  for (LONG i = 0; i < count; ++i) {
    VARIANT id;
    VariantInit(&id);
    id.vt = VT_I4;
    id.lVal = iChildStart + i + 1;
    IDispatch *child = nullptr;
    VARIANT &out = rgvarChildren[i];
    VariantInit(&out);
    if (paccContainer->get_accChild(id, &child) == S_OK && child) {
      out.vt = VT_DISPATCH;
      out.pdispVal = child;
    } else {
      out = id;
    }
  }
  *pcObtained = count;
  return count == cChildren ? S_OK : S_FALSE;
}
