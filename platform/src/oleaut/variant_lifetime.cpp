// Initialising, clearing and copying VARIANTs.
#include <oleauto.h>

#include "oleaut/variant_reference.h"
#include "oleaut/vartype_info.h"

using namespace qx::oleaut;

namespace {

// A record is copied into a new block of its size by its record info, which
// the copy holds a reference to.
HRESULT OwnCopiedRecord(VARIANT *v) {
  IRecordInfo *info = V_RECORDINFO(v);
  if (!info) return S_OK;
  ULONG size = 0;
  HRESULT hr = info->GetSize(&size);
  if (FAILED(hr)) return hr;
  void *record = CoTaskMemAlloc(size);
  if (!record) return E_OUTOFMEMORY;
  hr = info->RecordCopy(V_RECORD(v), record);
  if (FAILED(hr)) {
    CoTaskMemFree(record);
    return hr;
  }
  info->AddRef();
  V_RECORD(v) = record;
  return S_OK;
}

// Turns a bitwise copy of a direct value into an owning one: strings and
// arrays are duplicated, objects gain a reference, records are copied.
HRESULT OwnCopiedValue(VARIANT *v) {
  if (v->vt & VT_BYREF) return S_OK;
  if (v->vt & VT_ARRAY) {
    SAFEARRAY *shared = v->parray;
    return SafeArrayCopy(shared, &v->parray);
  }
  switch (v->vt) {
    case VT_BSTR: {  // a null string becomes an empty one, as the real implementation makes it
      const BSTR shared = v->bstrVal;
      v->bstrVal = SysAllocStringByteLen(reinterpret_cast<LPCSTR>(shared), SysStringByteLen(shared));
      return v->bstrVal ? S_OK : E_OUTOFMEMORY;
    }
    case VT_DISPATCH:
    case VT_UNKNOWN:
      if (v->punkVal) v->punkVal->AddRef();
      return S_OK;
    case VT_RECORD:
      return OwnCopiedRecord(v);
    default:
      return S_OK;
  }
}

// A record's fields are cleared by its record info, which lets go of it; the
// block itself stays its allocator's to free.
void ReleaseRecord(VARIANT *v) {
  if (IRecordInfo *info = V_RECORDINFO(v)) {
    (void)info->RecordClear(V_RECORD(v));
    info->Release();
  }
  V_RECORD(v) = nullptr;
  V_RECORDINFO(v) = nullptr;
}

// Frees what a value owns; a by-reference value owns nothing.
HRESULT ReleaseOwnedValue(VARIANT *v) {
  if (v->vt & VT_BYREF) return S_OK;
  if (v->vt & VT_ARRAY) return SafeArrayDestroy(v->parray);
  if (v->vt == VT_BSTR) SysFreeString(v->bstrVal);
  if ((v->vt == VT_DISPATCH || v->vt == VT_UNKNOWN) && v->punkVal) v->punkVal->Release();
  if (v->vt == VT_RECORD) ReleaseRecord(v);
  return S_OK;
}

// The direct values that own nothing, the ones cleared most: cleared with
// no further check.
bool HoldsNothing(VARTYPE vt) {
  switch (vt) {
    case VT_EMPTY:
    case VT_NULL:
    case VT_I1:
    case VT_UI1:
    case VT_I2:
    case VT_UI2:
    case VT_BOOL:
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_R4:
    case VT_ERROR:
    case VT_I8:
    case VT_UI8:
    case VT_R8:
    case VT_CY:
    case VT_DATE:
      return true;
    default:
      return false;
  }
}

// Replaces *dest by `value`, which the caller owns and hands over.
HRESULT Assign(VARIANT *dest, VARIANT *value) {
  const HRESULT hr = VariantClear(dest);
  if (FAILED(hr)) {
    (void)VariantClear(value);
    return hr;
  }
  *dest = *value;
  return S_OK;
}

}  // namespace

extern "C" {

void VariantInit(VARIANTARG *pvarg) {
  if (pvarg) pvarg->vt = VT_EMPTY;
}

HRESULT VariantClear(VARIANTARG *pvarg) {
  if (!pvarg) return E_INVALIDARG;
  if (HoldsNothing(pvarg->vt)) {
    pvarg->vt = VT_EMPTY;
    return S_OK;
  }
  // A bare VT_VARIANT holds nothing, and clears like VT_EMPTY.
  if (!IsCopyableVariantType(pvarg->vt)) return DISP_E_BADVARTYPE;
  const HRESULT hr = ReleaseOwnedValue(pvarg);
  if (SUCCEEDED(hr)) pvarg->vt = VT_EMPTY;
  return hr;
}

// The copy is made before the destination is cleared, so copying a value
// into a variant that holds its only owner stays safe. The type is checked
// first, even for a copy onto itself.
HRESULT VariantCopy(VARIANTARG *pvargDest, const VARIANTARG *pvargSrc) {
  if (!pvargDest || !pvargSrc) return E_INVALIDARG;
  // A class identifier is cleared, but never copied.
  if ((pvargSrc->vt & VT_TYPEMASK) == VT_CLSID || !IsCopyableVariantType(pvargSrc->vt))
    return DISP_E_BADVARTYPE;
  if (pvargDest == pvargSrc) return S_OK;
  VARIANT copy = *pvargSrc;
  const HRESULT hr = OwnCopiedValue(&copy);
  if (FAILED(hr)) return hr;
  return Assign(pvargDest, &copy);
}

HRESULT VariantCopyInd(VARIANT *pvarDest, const VARIANTARG *pvargSrc) {
  if (!pvarDest || !pvargSrc) return E_INVALIDARG;
  if (!(pvargSrc->vt & VT_BYREF)) return VariantCopy(pvarDest, pvargSrc);
  // A reference of a bad type is a bad argument here, where a direct value of
  // one is a bad type.
  if (!IsValidVariantType(pvargSrc->vt)) return E_INVALIDARG;
  VARIANT copy;
  HRESULT hr = ReadThroughReference(*pvargSrc, &copy);
  if (FAILED(hr)) return hr;
  if (!IsValidVariantType(copy.vt)) return DISP_E_BADVARTYPE;
  hr = OwnCopiedValue(&copy);
  if (FAILED(hr)) return hr;
  return Assign(pvarDest, &copy);
}

}  // extern "C"
