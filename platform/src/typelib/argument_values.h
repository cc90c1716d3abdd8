// Where the value of an argument is, as the member's parameter takes it.
#pragma once
#include <oleauto.h>

namespace qx::platform::typelib {

// Where a value of this type sits in a VARIANT: the union, or for a
// DECIMAL the whole VARIANT.
inline void *ValueAddress(VARIANT &v, VARTYPE vt) {
  return vt == VT_DECIMAL ? static_cast<void *>(&v.decVal) : &v.llVal;
}

// The address of the argument's value when it already is of type vt, or a
// reference to one; null when it needs coercing.
inline void *ExactValue(VARIANT &arg, VARTYPE vt) {
  if (arg.vt == vt) return ValueAddress(arg, vt);
  if (arg.vt == (vt | VT_BYREF)) return arg.byref;
  return nullptr;
}

// How a caller says it leaves an argument out while passing later ones.
inline bool IsMissing(const VARIANT &arg) { return arg.vt == VT_ERROR && arg.scode == DISP_E_PARAMNOTFOUND; }

// An interface parameter that takes any object the argument holds, without
// asking it for another interface.
inline bool IsBaseInterface(REFIID iid) {
  return iid == GUID_NULL || iid == IID_IUnknown || iid == IID_IDispatch;
}

}  // namespace qx::platform::typelib
