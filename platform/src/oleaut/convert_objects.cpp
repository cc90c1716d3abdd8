/*
 * Gets an object's other interface or its default property value, turning failed property reads
 * into a type mismatch.
 */
#include "oleaut/conversions.h"
#include "qxcom/result.h"

namespace qx::oleaut {

HRESULT ConvertToObject(const VARIANT &source, VARTYPE vt, VARIANT *out) {
  if (source.vt != VT_DISPATCH && source.vt != VT_UNKNOWN) return DISP_E_TYPEMISMATCH;
  void *object = nullptr;
  if (source.punkVal) {
    QX_RETURN_IF_FAILED(
        source.punkVal->QueryInterface(vt == VT_DISPATCH ? IID_IDispatch : IID_IUnknown, &object));
  }
  // The reference QueryInterface added now belongs to out.
  out->punkVal = static_cast<IUnknown *>(object);
  out->vt = vt;
  return S_OK;
}

HRESULT FetchDefaultValue(const VARIANT &source, LCID lcid, VARIANT *value) {
  if (!source.pdispVal) return DISP_E_BADVARTYPE;
  DISPPARAMS none = {nullptr, nullptr, 0, 0};
  VariantInit(value);
  // The null argument list asks for the property without an index.
  const HRESULT hr = source.pdispVal->Invoke(DISPID_VALUE, IID_NULL, lcid, DISPATCH_PROPERTYGET, &none, value,
                                             nullptr, nullptr);
  if (SUCCEEDED(hr)) return S_OK;
  (void)VariantClear(value);
  // The callee's own error code is dropped.
  return DISP_E_TYPEMISMATCH;
}

}  // namespace qx::oleaut
