// Reading and writing one element of a safe array by its indices.
#include <oleauto.h>

#include "oleaut/safearray_elements.h"
#include "oleaut/safearray_layout.h"

using namespace qx::oleaut;

namespace {

// rgIndices[0] is the index of the leftmost dimension, which varies
// fastest; false when an index lies outside its dimension.
bool FindCell(const SAFEARRAY &psa, const LONG *rgIndices, BYTE **cell) {
  ULONGLONG offset = 0;
  ULONGLONG stride = 1;
  for (USHORT k = 0; k < psa.cDims; ++k) {
    const SAFEARRAYBOUND &bound = Bounds(&psa)[psa.cDims - 1 - k];
    const LONGLONG position = static_cast<LONGLONG>(rgIndices[k]) - bound.lLbound;
    if (position < 0 || position >= static_cast<LONGLONG>(bound.cElements)) return false;
    offset += static_cast<ULONGLONG>(position) * stride;
    stride *= bound.cElements;
  }
  *cell = static_cast<BYTE *>(psa.pvData) + offset * psa.cbElements;
  return true;
}

// Runs `access` on the cell with the array locked, as Windows does, so a
// destroy from inside an element's Release cannot pull the data away.
template <typename Access>
HRESULT WithCell(SAFEARRAY *psa, const LONG *rgIndices, Access access) {
  BYTE *cell;
  if (!FindCell(*psa, rgIndices, &cell)) return DISP_E_BADINDEX;
  const HRESULT locked = SafeArrayLock(psa);
  if (FAILED(locked)) return locked;
  const HRESULT hr = access(cell);
  (void)SafeArrayUnlock(psa);
  return hr;
}

}  // namespace

extern "C" {

HRESULT SafeArrayGetElement(SAFEARRAY *psa, LONG *rgIndices, void *pv) {
  if (!psa || !rgIndices || !pv) return E_INVALIDARG;
  return WithCell(psa, rgIndices, [&](BYTE *cell) { return ReadElement(*psa, cell, pv); });
}

HRESULT SafeArrayPutElement(SAFEARRAY *psa, LONG *rgIndices, void *pv) {
  if (!psa || !rgIndices) return E_INVALIDARG;
  // Strings and interface pointers are passed as themselves, so null is a
  // value there; anything else is passed by its address.
  if (!pv && !(psa->fFeatures & (FADF_BSTR | FADF_UNKNOWN | FADF_DISPATCH))) return E_INVALIDARG;
  return WithCell(psa, rgIndices, [&](BYTE *cell) { return WriteElement(*psa, cell, pv); });
}

}  // extern "C"
