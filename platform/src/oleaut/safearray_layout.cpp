/*
 * Manages the memory of safe arrays: a descriptor block with 16 extra bytes ahead of the SAFEARRAY
 * that callers see, and a separate block for the data. The extra bytes hold either an interface id
 * or a VARTYPE, and the feature flags tell which, so flags and prefix must be written and copied
 * together. A new array gets its descriptor first, then the element description and bounds, and
 * last the data, whose size depends on both.
 */
#include "oleaut/safearray_layout.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "oleaut/vartype_info.h"

namespace qx::oleaut {
namespace {

// Exactly one IID; a VARTYPE takes just the last four bytes.
constexpr std::size_t kPrefix = 16;

BYTE *BlockOf(SAFEARRAY *psa) { return reinterpret_cast<BYTE *>(psa) - kPrefix; }
const BYTE *BlockOf(const SAFEARRAY *psa) { return reinterpret_cast<const BYTE *>(psa) - kPrefix; }

// The id and the VARTYPE share the same bytes, so a type gets one of the two HAVE flags, not both.
USHORT FeaturesFor(VARTYPE vt) {
  switch (vt) {
    case VT_BSTR:
      return FADF_HAVEVARTYPE | FADF_BSTR;
    case VT_VARIANT:
      return FADF_HAVEVARTYPE | FADF_VARIANT;
    case VT_UNKNOWN:
      return FADF_HAVEIID | FADF_UNKNOWN;
    case VT_DISPATCH:
      return FADF_HAVEIID | FADF_DISPATCH;
    default:
      return FADF_HAVEVARTYPE;
  }
}

}  // namespace

SAFEARRAY *AllocateDescriptor(UINT dims) {
  // Room for the prefix and exactly `dims` bounds of 8 bytes each. The zeroed block starts with no
  // locks and a null data pointer, so it can be freed before any data exists.
  const std::size_t size = kPrefix + offsetof(SAFEARRAY, rgsabound) + dims * sizeof(SAFEARRAYBOUND);
  auto *block = static_cast<BYTE *>(std::calloc(1, size));
  if (!block) return nullptr;
  auto *psa = reinterpret_cast<SAFEARRAY *>(block + kPrefix);
  psa->cDims = static_cast<USHORT>(dims);
  return psa;
}

// The allocation begins at the prefix, so psa itself must not go to free.
void FreeDescriptor(SAFEARRAY *psa) { std::free(BlockOf(psa)); }

void DescribeElements(SAFEARRAY *psa, VARTYPE vt) {
  psa->cbElements = ElementSize(vt);
  psa->fFeatures = FeaturesFor(vt);
  BYTE *prefix = BlockOf(psa);
  if (psa->fFeatures & FADF_HAVEIID) {
    const IID &iid = vt == VT_DISPATCH ? IID_IDispatch : IID_IUnknown;
    std::memcpy(prefix, &iid, sizeof(IID));
  } else {
    // Widened to a DWORD, which lands at offset 12, directly before the descriptor.
    const DWORD stored = vt;
    std::memcpy(prefix + kPrefix - sizeof(DWORD), &stored, sizeof(DWORD));
  }
}

void CopyElementDescription(const SAFEARRAY &from, SAFEARRAY *to) {
  // Without either flag nothing says that a prefix precedes the source, so those bytes are not
  // read.
  if (from.fFeatures & (FADF_HAVEIID | FADF_HAVEVARTYPE)) std::memcpy(BlockOf(to), BlockOf(&from), kPrefix);
}

bool ElementTypeOf(const SAFEARRAY &psa, VARTYPE *vt) {
  // Tested first, so a record array reports VT_RECORD even if another type flag is set.
  if (psa.fFeatures & FADF_RECORD) {
    *vt = VT_RECORD;
  } else if (psa.fFeatures & FADF_HAVEIID) {
    *vt = (psa.fFeatures & FADF_DISPATCH) ? VT_DISPATCH : VT_UNKNOWN;
  } else if (psa.fFeatures & FADF_HAVEVARTYPE) {
    DWORD stored;
    std::memcpy(&stored, BlockOf(&psa) + kPrefix - sizeof(DWORD), sizeof(DWORD));
    *vt = static_cast<VARTYPE>(stored);
  } else {
    return false;
  }
  return true;
}

// Checked after each factor: both operands are below 2^32, so the 64-bit product cannot wrap.
// Dimensions of 65536 by 65536 give 2^32 and fail.
bool CountElements(const SAFEARRAY &psa, ULONG *count) {
  ULONGLONG total = 1;
  for (USHORT i = 0; i < psa.cDims; ++i) {
    total *= Bounds(&psa)[i].cElements;
    if (total > 0xFFFFFFFFu) return false;
  }
  *count = static_cast<ULONG>(total);
  return true;
}

bool AllocateData(SAFEARRAY *psa) {
  ULONG count;
  if (!CountElements(*psa, &count)) return false;
  // An empty array is valid and keeps a null data pointer.
  if (count == 0) return true;
  // Zeroed cells read as null strings, null objects and VT_EMPTY variants, which is what clearing
  // and copying rely on.
  psa->pvData = std::calloc(count, psa->cbElements);
  return psa->pvData != nullptr;
}

bool OwnsMemory(const SAFEARRAY &psa) { return !(psa.fFeatures & (FADF_AUTO | FADF_STATIC | FADF_EMBEDDED)); }

}  // namespace qx::oleaut
