/*
 * Builds the raw automation values that the item tests pass as identifiers, setting the type tag
 * and the matching union member by hand. This reaches types and widths that need exact control,
 * such as an unsigned 64-bit index, a null or a reference to another value.
 */
#include "automation_values.h"

#include <stdexcept>

namespace qxOpenAppHook::testing {

using qx::com::Variant;

Variant Integer(VARTYPE type, LONGLONG value) {
  Variant v;
  v.vt = type;
  switch (type) {
    case VT_I1:
      v.cVal = static_cast<CHAR>(value);
      break;
    case VT_UI1:
      v.bVal = static_cast<BYTE>(value);
      break;
    case VT_I2:
      v.iVal = static_cast<SHORT>(value);
      break;
    case VT_UI2:
      v.uiVal = static_cast<USHORT>(value);
      break;
    case VT_I4:
      v.lVal = static_cast<LONG>(value);
      break;
    case VT_UI4:
      v.ulVal = static_cast<ULONG>(value);
      break;
    case VT_INT:
      v.intVal = static_cast<INT>(value);
      break;
    case VT_UINT:
      v.uintVal = static_cast<UINT>(value);
      break;
    case VT_I8:
      v.llVal = value;
      break;
    case VT_UI8:
      v.ullVal = static_cast<ULONGLONG>(value);
      break;
    default:
      // Reached for a type outside the list, so a mistaken test case stops instead of passing an
      // unset value on.
      throw std::invalid_argument("not an integer type");
  }
  return v;
}

Variant Null() {
  Variant v;
  v.vt = VT_NULL;
  return v;
}

Variant VariantArray(const std::vector<Variant> &elements, LONG lowerBound) {
  Variant v;
  // The tag is set after the null check, so a failed allocation leaves a value that owns no array.
  v.parray = SafeArrayCreateVector(VT_VARIANT, lowerBound, static_cast<ULONG>(elements.size()));
  if (!v.parray) throw std::bad_alloc();
  v.vt = VT_ARRAY | VT_VARIANT;
  for (size_t i = 0; i < elements.size(); ++i) {
    LONG at = lowerBound + static_cast<LONG>(i);
    // SafeArrayPutElement stores a copy and does not change its source, which is why the
    // const_cast is harmless.
    if (FAILED(SafeArrayPutElement(v.parray, &at, const_cast<Variant *>(&elements[i]))))
      throw std::bad_alloc();
  }
  return v;
}

Variant ReferenceTo(VARIANT &target) {
  Variant v;
  v.vt = VT_BYREF | VT_VARIANT;
  v.pvarVal = &target;
  return v;
}

}  // namespace qxOpenAppHook::testing
