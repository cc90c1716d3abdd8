/*
 * Sorts type tags by splitting the base type from its flags; both checks lean on the size table,
 * where a nonzero width makes an ordinary base type acceptable.
 */
#include "oleaut/vartype_info.h"

namespace qx::oleaut {

bool IsValidVariantType(VARTYPE vt) {
  const VARTYPE base = vt & VT_TYPEMASK;
  const VARTYPE flags = vt & ~VT_TYPEMASK;
  if (flags & ~(VT_BYREF | VT_ARRAY)) return false;
  switch (base) {
    case VT_EMPTY:
    case VT_NULL:
      return flags == 0;
    case VT_VARIANT:  // only as a reference or as an array element
      return flags != 0;
    default:
      return ElementSize(base) != 0;
  }
}

bool IsCopyableVariantType(VARTYPE vt) {
  const VARTYPE base = vt & VT_TYPEMASK;
  const VARTYPE flags = vt & ~VT_TYPEMASK;
  // ElementSize gives 0 for both, so IsValidVariantType would refuse them; they are admitted here,
  // bare or flagged.
  if (base == VT_RECORD || base == VT_CLSID) return (flags & ~(VT_BYREF | VT_ARRAY)) == 0;
  return vt == VT_VARIANT || IsValidVariantType(vt);
}

ULONG ElementSize(VARTYPE vt) {
  switch (vt) {
    case VT_I1:
    case VT_UI1:
      return 1;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL:
      return 2;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_R4:
    case VT_ERROR:
      return 4;
    case VT_I8:
    case VT_UI8:
    case VT_R8:
    case VT_CY:
    case VT_DATE:
      return 8;
    case VT_BSTR:
      return sizeof(BSTR);
    case VT_DISPATCH:
    case VT_UNKNOWN:
      return sizeof(IUnknown *);
    case VT_VARIANT:
      return sizeof(VARIANT);
    case VT_DECIMAL:
      return sizeof(DECIMAL);
    default:
      // A tag still carrying a flag ends here too, so the flags must come off first: VT_I4 gives
      // 4, VT_ARRAY | VT_I4 gives 0.
      return 0;
  }
}

}  // namespace qx::oleaut
