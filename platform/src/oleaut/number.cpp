/*
 * Moves a scalar from one variant type to another in two steps: ReadNumber widens the source field
 * into a Number, and StoreNumber narrows that Number into the field the target type names. Holding
 * integers as signed or unsigned 64-bit values keeps them exact, which a double could not do above
 * 2^53. Integer targets pass through one range check, which writes nothing when it refuses a
 * value. The type tag is set only after the value has been stored.
 */
#include "oleaut/number.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace qx::oleaut {
namespace {

template <typename T>
bool FitInteger(const Number &n, T *out) {
  using Limits = std::numeric_limits<T>;
  if (const auto *s = std::get_if<LONGLONG>(&n)) {
    if constexpr (Limits::is_signed) {
      if (*s < Limits::min() || *s > Limits::max()) return false;
    } else {
      // The sign is tested first because the cast would wrap: -1 becomes 2^64 - 1, which the limit
      // of a 64-bit target would let through.
      if (*s < 0 || static_cast<ULONGLONG>(*s) > static_cast<ULONGLONG>(Limits::max())) return false;
    }
    *out = static_cast<T>(*s);
    return true;
  }
  if (const auto *u = std::get_if<ULONGLONG>(&n)) {
    if (*u > static_cast<ULONGLONG>(Limits::max())) return false;
    *out = static_cast<T>(*u);
    return true;
  }
  // nearbyint rounds half to even in the default rounding mode. The upper
  // bound is exclusive: max + 1 is a power of two, exact as a double.
  const double r = std::nearbyint(std::get<double>(n));
  // Written as a negated "in range" test so that NaN, which fails every comparison, is refused
  // before the cast. For a byte, 254.5 rounds to 254 and fits, while 255.5 rounds to 256 and
  // overflows.
  if (!(r >= static_cast<double>(Limits::min()) && r < static_cast<double>(Limits::max()) + 1.0))
    return false;
  *out = static_cast<T>(r);
  return true;
}

// Fits into a local first, so an overflow leaves both the field and the tag alone. The field's
// type sets the range, so it must be the member of `out` that vt names.
template <typename T>
HRESULT Store(const Number &n, T *field, VARIANT *out, VARTYPE vt) {
  T value;
  if (!FitInteger(n, &value)) return DISP_E_OVERFLOW;
  *field = value;
  out->vt = vt;
  return S_OK;
}

}  // namespace

double AsDouble(const Number &n) {
  return std::visit([](auto value) { return static_cast<double>(value); }, n);
}

bool ReadNumber(const VARIANT &v, Number *out) {
  switch (v.vt) {
    case VT_EMPTY:
      *out = LONGLONG{0};
      break;
    case VT_I1:
      *out = LONGLONG{static_cast<signed char>(v.cVal)};
      break;
    case VT_I2:
      *out = LONGLONG{v.iVal};
      break;
    case VT_I4:
      *out = LONGLONG{v.lVal};
      break;
    case VT_INT:
      *out = LONGLONG{v.intVal};
      break;
    case VT_I8:
      *out = LONGLONG{v.llVal};
      break;
    // VARIANT_TRUE is -1, so true reads as -1, not 1.
    case VT_BOOL:
      *out = LONGLONG{v.boolVal};
      break;
    case VT_UI1:
      *out = ULONGLONG{v.bVal};
      break;
    case VT_UI2:
      *out = ULONGLONG{v.uiVal};
      break;
    case VT_UI4:
      *out = ULONGLONG{v.ulVal};
      break;
    case VT_UINT:
      *out = ULONGLONG{v.uintVal};
      break;
    case VT_UI8:
      *out = ULONGLONG{v.ullVal};
      break;
    case VT_R4:
      *out = double{v.fltVal};
      break;
    case VT_R8:
      *out = v.dblVal;
      break;
    case VT_DATE:
      *out = v.date;
      break;
    default:
      return false;
  }
  return true;
}

HRESULT StoreNumber(const Number &n, VARTYPE vt, VARIANT *out) {
  // The storage of a signed char differs from CHAR where char is unsigned.
  signed char i1;
  switch (vt) {
    case VT_I1:
      if (!FitInteger(n, &i1)) return DISP_E_OVERFLOW;
      out->cVal = static_cast<CHAR>(i1);
      out->vt = vt;
      return S_OK;
    case VT_I2:
      return Store(n, &out->iVal, out, vt);
    case VT_I4:
      return Store(n, &out->lVal, out, vt);
    case VT_INT:
      return Store(n, &out->intVal, out, vt);
    case VT_I8:
      return Store(n, &out->llVal, out, vt);
    case VT_UI1:
      return Store(n, &out->bVal, out, vt);
    case VT_UI2:
      return Store(n, &out->uiVal, out, vt);
    case VT_UI4:
      return Store(n, &out->ulVal, out, vt);
    case VT_UINT:
      return Store(n, &out->uintVal, out, vt);
    case VT_UI8:
      return Store(n, &out->ullVal, out, vt);
    case VT_R8:
      out->dblVal = AsDouble(n);
      out->vt = vt;
      return S_OK;
    case VT_R4: {
      const double d = AsDouble(n);
      // Checked before narrowing, since a float cast out of range is undefined. Infinities
      // overflow here, but NaN passes both comparisons and is stored.
      if (d < -FLT_MAX || d > FLT_MAX) return DISP_E_OVERFLOW;
      out->fltVal = static_cast<float>(d);
      out->vt = vt;
      return S_OK;
    }
    case VT_BOOL:
      // Tests the unrounded value, so 0.4 is true although it would round to 0 as an integer.
      out->boolVal = std::visit([](auto value) { return value != 0; }, n) ? VARIANT_TRUE : VARIANT_FALSE;
      out->vt = vt;
      return S_OK;
    default:
      return DISP_E_TYPEMISMATCH;
  }
}

}  // namespace qx::oleaut
