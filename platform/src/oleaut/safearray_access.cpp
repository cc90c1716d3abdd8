// Shape, locks and direct data access of safe arrays.
#include <oleauto.h>

#include <atomic>

#include "oleaut/safearray_layout.h"

using namespace qx::oleaut;

namespace {

// Windows keeps the lock count below 65536.
constexpr ULONG kMaxLocks = 0xFFFF;

// Bounds are stored rightmost dimension first, so with three dimensions nDim 1 reads entry 2. The
// upper bound is worked out in 64 bits: lower bound -5 with 3 elements gives -3, and an empty
// dimension from 0 gives -1.
HRESULT GetBound(SAFEARRAY *psa, UINT nDim, LONG *out, bool upper) {
  if (!psa || !out) return E_INVALIDARG;
  if (nDim == 0 || nDim > psa->cDims) return DISP_E_BADINDEX;
  const SAFEARRAYBOUND &bound = Bounds(psa)[psa->cDims - nDim];
  *out =
      upper ? static_cast<LONG>(static_cast<LONGLONG>(bound.lLbound) + bound.cElements - 1) : bound.lLbound;
  return S_OK;
}

}  // namespace

extern "C" {

UINT SafeArrayGetDim(SAFEARRAY *psa) { return psa ? psa->cDims : 0; }

UINT SafeArrayGetElemsize(SAFEARRAY *psa) { return psa ? psa->cbElements : 0; }

HRESULT SafeArrayGetLBound(SAFEARRAY *psa, UINT nDim, LONG *plLbound) {
  return GetBound(psa, nDim, plLbound, false);
}

HRESULT SafeArrayGetUBound(SAFEARRAY *psa, UINT nDim, LONG *plUbound) {
  return GetBound(psa, nDim, plUbound, true);
}

// A failed exchange reloads `seen`, so the limit is tested again before each new attempt and
// threads racing for the last lock cannot pass it.
HRESULT SafeArrayLock(SAFEARRAY *psa) {
  if (!psa) return E_INVALIDARG;
  std::atomic_ref<ULONG> locks(psa->cLocks);
  ULONG seen = locks.load();
  do {
    if (seen >= kMaxLocks) return E_UNEXPECTED;
  } while (!locks.compare_exchange_weak(seen, seen + 1));
  return S_OK;
}

HRESULT SafeArrayUnlock(SAFEARRAY *psa) {
  if (!psa) return E_INVALIDARG;
  std::atomic_ref<ULONG> locks(psa->cLocks);
  ULONG seen = locks.load();
  do {
    // Refusing at zero keeps an unmatched unlock from wrapping the count around.
    if (seen == 0) return E_UNEXPECTED;
  } while (!locks.compare_exchange_weak(seen, seen - 1));
  return S_OK;
}

// Success leaves the array locked until SafeArrayUnaccessData, which holds off SafeArrayDestroy
// meanwhile. The pointer may be null on success when the array has no elements.
HRESULT SafeArrayAccessData(SAFEARRAY *psa, void **ppvData) {
  if (!psa || !ppvData) return E_INVALIDARG;
  const HRESULT hr = SafeArrayLock(psa);
  *ppvData = SUCCEEDED(hr) ? psa->pvData : nullptr;
  return hr;
}

HRESULT SafeArrayUnaccessData(SAFEARRAY *psa) { return SafeArrayUnlock(psa); }

HRESULT SafeArrayGetVartype(SAFEARRAY *psa, VARTYPE *pvt) {
  if (!psa || !pvt) return E_INVALIDARG;
  // Fails when the feature flags record no element type.
  return ElementTypeOf(*psa, pvt) ? S_OK : E_INVALIDARG;
}

}  // extern "C"
