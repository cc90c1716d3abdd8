// VariantChangeType(Ex): one value converted to another type, routed by the
// pair of types to the conversions of conversions.h.
#include <oleauto.h>

#include "com/api_boundary.h"
#include "oleaut/conversions.h"
#include "oleaut/variant_reference.h"
#include "oleaut/vartype_info.h"
#include "qxcom/result.h"
#include "qxcom/variant.h"

using namespace qx::oleaut;

namespace {

// How the conversion is asked for, and how many objects deep it has gone.
struct Request {
  LCID lcid;
  USHORT flags;
  VARTYPE vt;
  int depth;
};

// A default value may be an object again, whose value is taken in turn; a
// chain this long is taken for an object that answers itself.
constexpr int kMaxObjectDepth = 16;

HRESULT Convert(const VARIANT &source, const Request &request, VARIANT *out);

// An object converts to a value through its default value.
HRESULT ConvertDefaultValue(const VARIANT &source, const Request &request, VARIANT *out) {
  if ((request.flags & VARIANT_NOVALUEPROP) || request.depth >= kMaxObjectDepth) return DISP_E_TYPEMISMATCH;
  qx::com::Variant value;
  QX_RETURN_IF_FAILED(FetchDefaultValue(source, request.lcid, &value));
  Request deeper = request;
  ++deeper.depth;
  return Convert(value, deeper, out);
}

HRESULT ConvertDirect(const VARIANT &value, const Request &request, VARIANT *out) {
  const VARTYPE vt = request.vt;
  if (value.vt == vt) return VariantCopy(out, &value);
  // Any value may be dropped for EMPTY or NULL, except an error code, and a
  // NULL, which is no value to drop, for EMPTY; nor is an array dropped.
  if (vt == VT_EMPTY || vt == VT_NULL) {
    if (value.vt == VT_ERROR || (value.vt & VT_ARRAY) || (vt == VT_EMPTY && value.vt == VT_NULL))
      return DISP_E_TYPEMISMATCH;
    out->vt = vt;
    return S_OK;
  }
  if ((value.vt | vt) & VT_ARRAY) return ConvertArray(value, vt, out);
  if (vt == VT_DISPATCH || vt == VT_UNKNOWN) return ConvertToObject(value, vt, out);
  if (value.vt == VT_DISPATCH) return ConvertDefaultValue(value, request, out);
  if (vt == VT_BSTR) return ConvertToText(value, request.flags, out);
  if (vt == VT_CY || vt == VT_DECIMAL) return ConvertToDecimal(value, vt, out);
  if (vt == VT_DATE) return ConvertToDate(value, out);
  return ConvertToNumber(value, vt, out);
}

HRESULT Convert(const VARIANT &source, const Request &request, VARIANT *out) {
  // A record is a valid value that converts to nothing.
  if (source.vt == VT_RECORD) return DISP_E_TYPEMISMATCH;
  if (!IsValidVariantType(source.vt)) return DISP_E_BADVARTYPE;
  VARIANT view;
  QX_RETURN_IF_FAILED(ReadThroughReference(source, &view));
  if (!IsValidVariantType(view.vt)) return DISP_E_BADVARTYPE;
  return ConvertDirect(view, request, out);
}

}  // namespace

extern "C" {

// The result is built aside and the destination cleared only on success,
// so a failed conversion leaves it as it was, and it may be the source.
HRESULT VariantChangeTypeEx(VARIANTARG *pvargDest, const VARIANTARG *pvarSrc, LCID lcid, USHORT wFlags,
                            VARTYPE vt) {
  return qx::platform::HResultBoundary([&]() -> HRESULT {
    if (!pvargDest || !pvarSrc) return E_INVALIDARG;
    // A reference, or a variant, is a type a value may have but not become.
    if (vt == VT_VARIANT || ((vt & VT_BYREF) && IsValidVariantType(vt))) return DISP_E_TYPEMISMATCH;
    if (!IsValidVariantType(vt)) return DISP_E_BADVARTYPE;
    qx::com::Variant result;
    QX_RETURN_IF_FAILED(Convert(*pvarSrc, Request{lcid, wFlags, vt, 0}, &result));
    QX_RETURN_IF_FAILED(VariantClear(pvargDest));
    *pvargDest = result.Detach();
    return S_OK;
  });
}

HRESULT VariantChangeType(VARIANTARG *pvargDest, const VARIANTARG *pvarSrc, USHORT wFlags, VARTYPE vt) {
  return VariantChangeTypeEx(pvargDest, pvarSrc, LOCALE_USER_DEFAULT, wFlags, vt);
}

}  // extern "C"
