/*
 * Copies raw bytes between a BSTR and a one-dimensional VT_UI1 array, with no change of encoding,
 * and sets the result only after its allocation succeeded.
 */
#include <cstring>

#include "oleaut/conversions.h"
#include "oleaut/safearray_layout.h"

namespace qx::oleaut {
namespace {

HRESULT BytesToText(const SAFEARRAY *bytes, VARIANT *out) {
  ULONG count;
  if (!bytes || !CountElements(*bytes, &count)) return E_INVALIDARG;
  // Counts bytes, not characters, so an odd count survives: 5 bytes give a byte length of 5.
  BSTR text = SysAllocStringByteLen(static_cast<LPCSTR>(bytes->pvData), count);
  if (!text) return E_OUTOFMEMORY;
  out->bstrVal = text;
  out->vt = VT_BSTR;
  return S_OK;
}

HRESULT TextToBytes(BSTR text, VARIANT *out) {
  const UINT count = SysStringByteLen(text);
  SAFEARRAY *bytes = SafeArrayCreateVector(VT_UI1, 0, count);
  if (!bytes) return E_OUTOFMEMORY;
  // A null text has length zero and becomes an empty array, with nothing to copy from.
  if (count) std::memcpy(bytes->pvData, text, count);
  out->parray = bytes;
  out->vt = VT_ARRAY | VT_UI1;
  return S_OK;
}

}  // namespace

HRESULT ConvertArray(const VARIANT &source, VARTYPE vt, VARIANT *out) {
  if (source.vt == (VT_ARRAY | VT_UI1) && vt == VT_BSTR) return BytesToText(source.parray, out);
  if (source.vt == VT_BSTR && vt == (VT_ARRAY | VT_UI1)) return TextToBytes(source.bstrVal, out);
  return DISP_E_TYPEMISMATCH;
}

}  // namespace qx::oleaut
