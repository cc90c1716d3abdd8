#include <string_view>

#include "oleaut/conversions.h"
#include "oleaut/number_text.h"
#include "oleaut/vartype_info.h"
#include "qxcom/result.h"

namespace qx::oleaut {
namespace {

bool IsUnsignedInteger(VARTYPE vt) {
  return vt == VT_UI1 || vt == VT_UI2 || vt == VT_UI4 || vt == VT_UINT || vt == VT_UI8;
}

bool IsSignedInteger(VARTYPE vt) {
  return vt == VT_I1 || vt == VT_I2 || vt == VT_I4 || vt == VT_INT || vt == VT_I8;
}

bool IsNumberTarget(VARTYPE vt) {
  switch (vt) {
    case VT_I1:
    case VT_I2:
    case VT_I4:
    case VT_I8:
    case VT_INT:
    case VT_R4:
    case VT_R8:
    case VT_BOOL:
      return true;
    default:
      return IsUnsignedInteger(vt);
  }
}

// The low bits of `raw` as the integer type vt reads them.
Number BitsAs(ULONGLONG raw, VARTYPE vt) {
  const unsigned bits = ElementSize(vt) * 8;
  if (bits < 64) raw &= (ULONGLONG{1} << bits) - 1;
  if (!IsSignedInteger(vt)) return raw;
  const ULONGLONG sign = ULONGLONG{1} << (bits - 1);
  return static_cast<LONGLONG>((raw ^ sign) - sign);
}

ULONGLONG RawBits(const Number &n) {
  return std::visit([](auto value) { return static_cast<ULONGLONG>(value); }, n);
}

// Windows copies the bits of a boolean into an unsigned type (VARIANT_TRUE
// becomes the type's largest value), and those of an integer into the other
// integer type of its width (255 as VT_UI1 is -1 as VT_I1), instead of
// overflowing.
bool CopiesBits(VARTYPE from, VARTYPE to) {
  if (from == VT_BOOL) return IsUnsignedInteger(to);
  return ElementSize(from) == ElementSize(to) && ((IsSignedInteger(from) && IsUnsignedInteger(to)) ||
                                                  (IsUnsignedInteger(from) && IsSignedInteger(to)));
}

bool EqualsIgnoringCase(const OLECHAR *text, const char16_t *word) {
  auto lower = [](OLECHAR c) {
    return (c >= u'A' && c <= u'Z') ? static_cast<OLECHAR>(c + (u'a' - u'A')) : c;
  };
  for (; *word; ++text, ++word) {
    if (lower(*text) != lower(*word)) return false;
  }
  return *text == 0;
}

// "&H" or "&O" digits: an integer type of the signed kind takes a value that
// fits its width as its bits ("&HFFFF" is -1 as VT_I2, 65535 as VT_I4), any
// other type the value itself.
Number RadixNumberAs(ULONGLONG value, VARTYPE vt) {
  const unsigned bits = ElementSize(vt) * 8;
  const bool fitsWidth = bits >= 64 || (value >> bits) == 0;
  return IsSignedInteger(vt) && fitsWidth ? BitsAs(value, vt) : Number{value};
}

// "True" and "False" in any case, "#TRUE#" and "#FALSE#" as written,
// otherwise a number that is zero or not.
HRESULT TextToBoolean(const OLECHAR *text, Number *n) {
  const OLECHAR *safe = text ? text : u"";
  if (EqualsIgnoringCase(safe, u"True") || std::u16string_view(safe) == u"#TRUE#") {
    *n = LONGLONG{1};
  } else if (EqualsIgnoringCase(safe, u"False") || std::u16string_view(safe) == u"#FALSE#") {
    *n = LONGLONG{0};
  } else {
    return ParseNumber(safe, NumberTarget::kReal, n);
  }
  return S_OK;
}

HRESULT TextToNumber(const OLECHAR *text, VARTYPE vt, Number *n) {
  ULONGLONG radixValue = 0;
  const HRESULT radix = ParseRadixNumber(text, &radixValue);
  if (radix != S_FALSE) {
    if (SUCCEEDED(radix)) *n = RadixNumberAs(radixValue, vt);
    return radix;
  }
  if (vt == VT_BOOL) return TextToBoolean(text, n);
  const bool real = vt == VT_R4 || vt == VT_R8;
  return ParseNumber(text, real ? NumberTarget::kReal : NumberTarget::kInteger, n);
}

// A currency or a decimal is rounded to an integer type exactly; any other
// type takes it as a double.
HRESULT ExactValueAs(const VARIANT &source, VARTYPE vt, Number *n) {
  Decimal exact;
  QX_RETURN_IF_FAILED(ReadExactValue(source, &exact));
  if (IsSignedInteger(vt) || IsUnsignedInteger(vt)) return DecimalAsInteger(exact, n);
  *n = DecimalAsDouble(exact);
  return S_OK;
}

}  // namespace

HRESULT ConvertToNumber(const VARIANT &source, VARTYPE vt, VARIANT *out) {
  if (!IsNumberTarget(vt)) return DISP_E_TYPEMISMATCH;
  Number n;
  if (source.vt == VT_CY || source.vt == VT_DECIMAL) {
    QX_RETURN_IF_FAILED(ExactValueAs(source, vt, &n));
  } else if (source.vt == VT_BSTR) {
    QX_RETURN_IF_FAILED(TextToNumber(source.bstrVal, vt, &n));
  } else if (!ReadNumber(source, &n)) {
    return DISP_E_TYPEMISMATCH;
  } else if (CopiesBits(source.vt, vt)) {
    n = BitsAs(RawBits(n), vt);
  }
  return StoreNumber(n, vt, out);
}

}  // namespace qx::oleaut
