/*
 * Copies, reads, replaces and releases array elements, choosing the treatment from the feature
 * flags rather than from the stored VARTYPE. Whole-array copies and single reads share CopyCell,
 * which fills storage without releasing what was there; ClearCell is its counterpart and leaves
 * owning cells empty, so clearing twice does no harm. Replacing a string or object takes hold of
 * the new value before letting go of the old one. No function here takes the array's lock.
 */
#include "oleaut/safearray_elements.h"

#include <cstring>

#include "oleaut/safearray_layout.h"

namespace qx::oleaut {
namespace {

enum class ElementKind { kPlain, kText, kObject, kValue };

// IDispatch derives from IUnknown, so both object flags share one kind and are counted through
// IUnknown.
ElementKind KindOf(const SAFEARRAY &psa) {
  if (psa.fFeatures & FADF_BSTR) return ElementKind::kText;
  if (psa.fFeatures & (FADF_UNKNOWN | FADF_DISPATCH)) return ElementKind::kObject;
  if (psa.fFeatures & FADF_VARIANT) return ElementKind::kValue;
  return ElementKind::kPlain;
}

// A null string is copied as an empty one, as the real implementation does.
HRESULT CopyText(BSTR from, BSTR *to) {
  *to = SysAllocStringByteLen(reinterpret_cast<LPCSTR>(from), SysStringByteLen(from));
  return *to ? S_OK : E_OUTOFMEMORY;
}

// Adds the reference that the receiving cell will own; null passes through.
IUnknown *Counted(IUnknown *object) {
  if (object) object->AddRef();
  return object;
}

void ClearCell(ElementKind kind, void *cell) {
  switch (kind) {
    case ElementKind::kText:
      // SysFreeString accepts null, so cells never filled need no test.
      SysFreeString(*static_cast<BSTR *>(cell));
      *static_cast<BSTR *>(cell) = nullptr;
      break;
    case ElementKind::kObject:
      if (IUnknown *object = *static_cast<IUnknown **>(cell)) object->Release();
      *static_cast<IUnknown **>(cell) = nullptr;
      break;
    case ElementKind::kValue:
      (void)VariantClear(static_cast<VARIANT *>(cell));
      break;
    case ElementKind::kPlain:
      break;
  }
}

// Copies one element into storage that holds nothing to release.
HRESULT CopyCell(ElementKind kind, ULONG size, const void *from, void *to) {
  switch (kind) {
    case ElementKind::kText:
      return CopyText(*static_cast<const BSTR *>(from), static_cast<BSTR *>(to));
    case ElementKind::kObject:
      *static_cast<IUnknown **>(to) = Counted(*static_cast<IUnknown *const *>(from));
      return S_OK;
    case ElementKind::kValue:
      // VariantCopy clears its destination first, so raw caller storage must be made a valid empty
      // variant before the call.
      VariantInit(static_cast<VARIANT *>(to));
      return VariantCopy(static_cast<VARIANT *>(to), static_cast<const VARIANT *>(from));
    case ElementKind::kPlain:
      std::memcpy(to, from, size);
      return S_OK;
  }
  return E_UNEXPECTED;
}

}  // namespace

// Plain elements own nothing and are not walked. Arrays without elements have no data block and
// return here too.
void ClearElements(SAFEARRAY *psa) {
  const ElementKind kind = KindOf(*psa);
  ULONG count;
  if (kind == ElementKind::kPlain || !psa->pvData || !CountElements(*psa, &count)) return;
  auto *cell = static_cast<BYTE *>(psa->pvData);
  for (ULONG i = 0; i < count; ++i, cell += psa->cbElements) ClearCell(kind, cell);
}

// Stops at the first failure and leaves the cells copied so far in `to`, for the caller to
// release.
HRESULT CopyElements(const SAFEARRAY &from, SAFEARRAY *to) {
  const ElementKind kind = KindOf(from);
  ULONG count;
  if (!from.pvData || !CountElements(from, &count)) return S_OK;
  auto *source = static_cast<const BYTE *>(from.pvData);
  auto *target = static_cast<BYTE *>(to->pvData);
  // Both pointers advance by the source's element size, so the two arrays must agree on it.
  for (ULONG i = 0; i < count; ++i, source += from.cbElements, target += from.cbElements) {
    const HRESULT hr = CopyCell(kind, from.cbElements, source, target);
    if (FAILED(hr)) return hr;
  }
  return S_OK;
}

// Whatever `out` held is overwritten without being released.
HRESULT ReadElement(const SAFEARRAY &psa, const void *cell, void *out) {
  return CopyCell(KindOf(psa), psa.cbElements, cell, out);
}

HRESULT WriteElement(const SAFEARRAY &psa, void *cell, const void *value) {
  const ElementKind kind = KindOf(psa);
  switch (kind) {
    case ElementKind::kText: {
      BSTR copy;
      // Copying first means a failed allocation keeps the old element, and it also works when
      // `value` is the very string in the cell.
      const HRESULT hr = CopyText(static_cast<BSTR>(const_cast<void *>(value)), &copy);
      if (FAILED(hr)) return hr;
      ClearCell(kind, cell);
      *static_cast<BSTR *>(cell) = copy;
      return S_OK;
    }
    case ElementKind::kObject: {
      // Counted before the old reference is released; otherwise storing an object over its own
      // last reference would destroy it.
      IUnknown *object = Counted(static_cast<IUnknown *>(const_cast<void *>(value)));
      ClearCell(kind, cell);
      *static_cast<IUnknown **>(cell) = object;
      return S_OK;
    }
    case ElementKind::kValue:
      // VariantCopy releases the old content of the cell itself.
      return VariantCopy(static_cast<VARIANT *>(cell), static_cast<const VARIANT *>(value));
    case ElementKind::kPlain:
      std::memcpy(cell, value, psa.cbElements);
      return S_OK;
  }
  return E_UNEXPECTED;
}

}  // namespace qx::oleaut
