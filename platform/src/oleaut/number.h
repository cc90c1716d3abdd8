// A scalar in flight between two variant types: integers exactly, reals as
// doubles.
#pragma once
#include <oleauto.h>

#include <variant>

namespace qx::oleaut {

using Number = std::variant<LONGLONG, ULONGLONG, double>;

// The value of a direct integer, real, date or boolean variant (VT_EMPTY
// reads as 0); false for any other type.
bool ReadNumber(const VARIANT &v, Number *out);

// The nearest double.
double AsDouble(const Number &n);

// Stores `n` as a value of type vt (an integer type, VT_R4, VT_R8 or
// VT_BOOL). Reals are rounded half to even for integer types; a value out
// of the type's range is DISP_E_OVERFLOW and leaves `out` untouched.
HRESULT StoreNumber(const Number &n, VARTYPE vt, VARIANT *out);

}  // namespace qx::oleaut
