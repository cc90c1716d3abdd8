// Automation values of every type the item identifiers tell apart.
#pragma once
#include <oaidl.h>

#include <vector>

#include "qxcom/variant.h"

namespace qxOpenAppHook::testing {

// An integer type (VT_I1 to VT_UI8, VT_INT, VT_UINT) holding value.
qx::com::Variant Integer(VARTYPE type, LONGLONG value);
qx::com::Variant Null();
// A one-dimensional array of automation values from the lower bound on.
qx::com::Variant VariantArray(const std::vector<qx::com::Variant> &elements, LONG lowerBound = 0);
// A reference to a value the caller keeps alive.
qx::com::Variant ReferenceTo(VARIANT &target);

}  // namespace qxOpenAppHook::testing
