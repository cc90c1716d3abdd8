// What the automation runtime knows about each value type: which type tags a
// VARIANT may carry and how wide one element of a safe array is.
#pragma once
#include <oleauto.h>

namespace qx::oleaut {

// A tag a VARIANT may carry: a base type with the by-reference and array
// flags where they make sense.
bool IsValidVariantType(VARTYPE vt);

// A tag VariantClear takes: the valid ones, and besides them a bare
// VT_VARIANT, a record and a class identifier. VariantCopy takes the same
// but the class identifier.
bool IsCopyableVariantType(VARTYPE vt);

// The size of one element of a safe array of vt, or 0 when no safe array
// holds vt.
ULONG ElementSize(VARTYPE vt);

}  // namespace qx::oleaut
