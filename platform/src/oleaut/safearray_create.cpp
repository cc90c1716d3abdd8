// Creating, copying and destroying safe arrays.
#include <oleauto.h>

#include <cstdlib>

#include "oleaut/safearray_elements.h"
#include "oleaut/safearray_layout.h"
#include "oleaut/vartype_info.h"

using namespace qx::oleaut;

namespace {

// Frees memory only; elements that own something must be cleared first. pvData may be null, and it
// is read before the descriptor holding it goes.
void FreeArray(SAFEARRAY *psa) {
  std::free(psa->pvData);
  FreeDescriptor(psa);
}

}  // namespace

extern "C" {

// The caller lists the bounds leftmost dimension first; they are stored the
// other way round.
SAFEARRAY *SafeArrayCreate(VARTYPE vt, UINT cDims, SAFEARRAYBOUND *rgsabound) {
  // The dimension count has to fit the descriptor's USHORT, and an element size of 0 rejects the
  // type.
  if (cDims == 0 || cDims > 0xFFFF || !rgsabound || ElementSize(vt) == 0) return nullptr;
  SAFEARRAY *psa = AllocateDescriptor(cDims);
  if (!psa) return nullptr;
  DescribeElements(psa, vt);
  for (UINT i = 0; i < cDims; ++i) Bounds(psa)[cDims - 1 - i] = rgsabound[i];
  // Needs the element size and bounds set above, as it works out the block from them.
  if (!AllocateData(psa)) {
    FreeArray(psa);
    return nullptr;
  }
  return psa;
}

SAFEARRAY *SafeArrayCreateVector(VARTYPE vt, LONG lLbound, ULONG cElements) {
  SAFEARRAYBOUND bound = {cElements, lLbound};
  return SafeArrayCreate(vt, 1, &bound);
}

// The lock test precedes any release, so a refused destroy changes nothing. For arrays in memory
// not owned here, the elements are cleared but descriptor and data stay.
HRESULT SafeArrayDestroy(SAFEARRAY *psa) {
  if (!psa) return S_OK;
  if (psa->cLocks) return DISP_E_ARRAYISLOCKED;
  ClearElements(psa);
  if (OwnsMemory(*psa)) FreeArray(psa);
  return S_OK;
}

HRESULT SafeArrayCopy(SAFEARRAY *psa, SAFEARRAY **ppsaOut) {
  if (!ppsaOut) return E_INVALIDARG;
  *ppsaOut = nullptr;
  if (!psa) return S_OK;
  SAFEARRAY *copy = AllocateDescriptor(psa->cDims);
  if (!copy) return E_OUTOFMEMORY;
  CopyElementDescription(*psa, copy);
  // The copy lives on the heap whatever the source did; keeping these flags would stop
  // SafeArrayDestroy from freeing it.
  copy->fFeatures = psa->fFeatures & ~(FADF_AUTO | FADF_STATIC | FADF_EMBEDDED);
  copy->cbElements = psa->cbElements;
  for (USHORT i = 0; i < psa->cDims; ++i) Bounds(copy)[i] = Bounds(psa)[i];
  if (!AllocateData(copy)) {
    FreeArray(copy);
    return E_OUTOFMEMORY;
  }
  const HRESULT hr = CopyElements(*psa, copy);
  // Cells not reached are still zero, so a normal destroy can release a half-filled copy.
  if (FAILED(hr)) {
    (void)SafeArrayDestroy(copy);
    return hr;
  }
  *ppsaOut = copy;
  return S_OK;
}

}  // extern "C"
