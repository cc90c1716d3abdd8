// Exact decimals: the values of VT_DECIMAL and VT_CY in flight between
// types, as ±mantissa / 10^scale.
#pragma once
#include <oleauto.h>

#include <string>

#include "oleaut/number.h"

namespace qx::oleaut {

using Mantissa = unsigned __int128;

struct Decimal {
  bool negative = false;
  Mantissa mantissa = 0;
  unsigned scale = 0;
};

// The most decimals a DECIMAL holds, and the decimals of a currency, which
// counts ten-thousandths.
constexpr unsigned kMaxDecimalScale = 28;
constexpr unsigned kCurrencyScale = 4;

// The value of a DECIMAL; E_INVALIDARG for a scale above 28 or a sign byte
// other than 0 and DECIMAL_NEG, as Windows answers for them.
HRESULT ReadDecimal(const DECIMAL &in, Decimal *out);
Decimal ReadCurrency(const CY &in);

// Where the value has more digits than the type holds, it is rounded half
// to even; beyond the type's range it is DISP_E_OVERFLOW and `out` stays.
HRESULT StoreDecimal(const Decimal &value, DECIMAL *out);
HRESULT StoreCurrency(const Decimal &value, CY *out);

// A real as a currency: its exact binary value rounded to the nearest
// ten-thousandth, as Windows' extended-precision multiplication gives it
// (not the 15 digits a decimal keeps). DISP_E_OVERFLOW beyond the range,
// for infinity and NaN.
HRESULT CurrencyFromReal(double real, CY *out);

// The value as a number for StoreNumber: the integer nearest to it (ties
// to even; DISP_E_OVERFLOW beyond 64 bits), or the nearest double.
HRESULT DecimalAsInteger(const Decimal &value, Number *out);
double DecimalAsDouble(const Decimal &value);

// The exact value of an integer, or the decimal digits Windows keeps of a
// real: 7 significant digits from a VT_R4, 15 from any other. Infinity and
// NaN are DISP_E_OVERFLOW.
HRESULT DecimalFromNumber(const Number &n, VARTYPE source, Decimal *out);

// The text Windows gives: the digits with a decimal point only before
// decimals that are not all zeros, and "-" before a negative value.
std::u16string FormatDecimal(const Decimal &value);

// The value rounded half to even to `scale` decimals (where it has more),
// or padded to them.
Decimal Rescale(const Decimal &value, unsigned scale);

}  // namespace qx::oleaut
