// How this runtime lays out the safe arrays it creates. As on Windows, the
// 16 bytes before the descriptor hold the element interface identifier
// (FADF_HAVEIID) or, in their last four bytes, the element type
// (FADF_HAVEVARTYPE); the bounds are stored rightmost dimension first.
#pragma once
#include <oleauto.h>

namespace qx::oleaut {

// A zeroed descriptor with room for `dims` bounds, or nullptr.
SAFEARRAY *AllocateDescriptor(UINT dims);
void FreeDescriptor(SAFEARRAY *psa);

// Sets the element size, the features and the stored element type for vt.
void DescribeElements(SAFEARRAY *psa, VARTYPE vt);
// Copies the stored element type or identifier of one array to another.
void CopyElementDescription(const SAFEARRAY &from, SAFEARRAY *to);
// The element type the features and the stored description name; false
// when they name none.
bool ElementTypeOf(const SAFEARRAY &psa, VARTYPE *vt);

// The bounds as stored: index 0 is the rightmost dimension.
inline SAFEARRAYBOUND *Bounds(SAFEARRAY *psa) { return psa->rgsabound; }
inline const SAFEARRAYBOUND *Bounds(const SAFEARRAY *psa) { return psa->rgsabound; }

// The number of elements, or false when it does not fit 32 bits.
bool CountElements(const SAFEARRAY &psa, ULONG *count);
// Allocates zeroed storage for every element; false when memory runs out.
bool AllocateData(SAFEARRAY *psa);
// False for descriptors and data that live on the stack, in static storage
// or inside another structure: their memory is not ours to free.
bool OwnsMemory(const SAFEARRAY &psa);

}  // namespace qx::oleaut
