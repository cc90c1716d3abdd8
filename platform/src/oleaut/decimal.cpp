/*
 * Moves values between DECIMAL, CY, integers and doubles through an exact form of sign, 128-bit
 * mantissa and decimal scale. Rescale changes the number of decimals, and the conversions to
 * DECIMAL, CY and integers test the range on the rounded mantissa. Reals take two routes: to a
 * currency from their binary value, to a decimal through their printed digits.
 */
#include "oleaut/decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "oleaut/number_text.h"

namespace qx::oleaut {
namespace {

constexpr Mantissa kDecimalLimit = Mantissa{1} << 96;  // the first mantissa a DECIMAL cannot hold
constexpr Mantissa kMinInt64Magnitude = Mantissa{1} << 63;

Mantissa PowerOfTen(unsigned exponent) {
  Mantissa power = 1;
  while (exponent--) power *= 10;
  return power;
}

// value / divisor, ties to the even neighbour.
Mantissa DivideRounded(Mantissa value, Mantissa divisor) {
  // 5 / 2 is a tie with an even quotient and stays 2, while 7 / 2 goes from 3 to 4. The divisor
  // must not exceed 2^127, or doubling the remainder could overflow.
  const Mantissa quotient = value / divisor;
  const Mantissa twice = (value % divisor) * 2;
  const bool up = twice > divisor || (twice == divisor && (quotient & 1));
  return quotient + (up ? 1 : 0);
}

// The decimal digits of a mantissa, most significant first.
std::string Digits(Mantissa value) {
  std::string digits;
  // The body runs once even for 0, which gives "0" and not an empty string.
  do {
    digits += static_cast<char>('0' + static_cast<int>(value % 10));
    value /= 10;
  } while (value);
  std::reverse(digits.begin(), digits.end());
  return digits;
}

}  // namespace

HRESULT ReadDecimal(const DECIMAL &in, Decimal *out) {
  if (in.scale > kMaxDecimalScale || (in.sign & ~DECIMAL_NEG)) return E_INVALIDARG;
  out->negative = in.sign == DECIMAL_NEG;
  out->mantissa = (Mantissa{in.Hi32} << 64) | in.Lo64;
  out->scale = in.scale;
  return S_OK;
}

Decimal ReadCurrency(const CY &in) {
  const bool negative = in.int64 < 0;
  // The negation is done unsigned because the magnitude of the lowest value, 2^63, does not fit a
  // LONGLONG.
  const Mantissa magnitude =
      negative ? Mantissa{0 - static_cast<ULONGLONG>(in.int64)} : Mantissa{static_cast<ULONGLONG>(in.int64)};
  return Decimal{negative, magnitude, kCurrencyScale};
}

Decimal Rescale(const Decimal &value, unsigned scale) {
  Decimal result = value;
  result.scale = scale;
  if (scale >= value.scale) {
    result.mantissa = value.mantissa * PowerOfTen(scale - value.scale);
  } else {
    result.mantissa = DivideRounded(value.mantissa, PowerOfTen(value.scale - scale));
  }
  return result;
}

HRESULT StoreDecimal(const Decimal &value, DECIMAL *out) {
  // The fewest decimals dropped that bring the mantissa within 96 bits.
  Decimal fitted = value;
  for (unsigned dropped = 1; fitted.mantissa >= kDecimalLimit; ++dropped) {
    if (dropped > value.scale) return DISP_E_OVERFLOW;
    // Each try rounds the original value again, never the last result: cut in steps, 1.149 would
    // become 1.15 and then 1.2 instead of 1.1.
    fitted = Rescale(value, value.scale - dropped);
  }
  out->scale = static_cast<BYTE>(fitted.scale);
  // A negative value that was rounded to zero loses its sign.
  out->sign = fitted.negative && fitted.mantissa ? DECIMAL_NEG : 0;
  out->Hi32 = static_cast<ULONG>(fitted.mantissa >> 64);
  out->Lo64 = static_cast<ULONGLONG>(fitted.mantissa);
  return S_OK;
}

HRESULT StoreCurrency(const Decimal &value, CY *out) {
  const Decimal scaled = Rescale(value, kCurrencyScale);
  // The negative side reaches one unit further, to -2^63.
  const Mantissa limit = scaled.negative ? kMinInt64Magnitude : kMinInt64Magnitude - 1;
  if (scaled.mantissa > limit) return DISP_E_OVERFLOW;
  const auto bits = static_cast<ULONGLONG>(scaled.mantissa);
  out->int64 = static_cast<LONGLONG>(scaled.negative ? 0 - bits : bits);
  return S_OK;
}

HRESULT CurrencyFromReal(double real, CY *out) {
  if (!std::isfinite(real)) return DISP_E_OVERFLOW;
  // real = significand * 2^exponent, the significand a 53-bit integer.
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(real), &exponent);
  // The fraction is 0 or in [0.5, 1), so scaling by 2^53 gives an integer without loss: 1.5 is
  // 0.75 * 2^1, which becomes 6755399441055744 * 2^-52.
  const auto significand = static_cast<ULONGLONG>(std::ldexp(fraction, 53));
  exponent -= 53;
  Mantissa units = Mantissa{significand} * 10000;
  if (exponent > 0) {
    if (exponent > 64) return DISP_E_OVERFLOW;
    if (units > (kMinInt64Magnitude >> exponent)) return DISP_E_OVERFLOW;
    units <<= exponent;
  } else if (exponent < 0) {
    // The units stay below 2^67, so dividing by 2^127 or more must round to 0. Answering that
    // directly also keeps the shift below the mantissa's width.
    units = -exponent >= 127 ? 0 : DivideRounded(units, Mantissa{1} << -exponent);
  }
  return StoreCurrency(Decimal{real < 0, units, kCurrencyScale}, out);
}

HRESULT DecimalAsInteger(const Decimal &value, Number *out) {
  const Mantissa magnitude = Rescale(value, 0).mantissa;
  // A negative value that rounds to zero, such as -0.4, comes out as an unsigned 0.
  if (!value.negative || magnitude == 0) {
    if (magnitude > std::numeric_limits<ULONGLONG>::max()) return DISP_E_OVERFLOW;
    *out = static_cast<ULONGLONG>(magnitude);
    return S_OK;
  }
  if (magnitude > kMinInt64Magnitude) return DISP_E_OVERFLOW;
  *out = static_cast<LONGLONG>(0 - static_cast<ULONGLONG>(magnitude));
  return S_OK;
}

double DecimalAsDouble(const Decimal &value) {
  const double magnitude = static_cast<double>(value.mantissa) / std::pow(10.0, value.scale);
  return value.negative ? -magnitude : magnitude;
}

HRESULT DecimalFromNumber(const Number &n, VARTYPE source, Decimal *out) {
  if (const auto *s = std::get_if<LONGLONG>(&n)) {
    const bool negative = *s < 0;
    const auto bits = static_cast<ULONGLONG>(*s);
    *out = Decimal{negative, negative ? Mantissa{0 - bits} : Mantissa{bits}, 0};
    return S_OK;
  }
  if (const auto *u = std::get_if<ULONGLONG>(&n)) {
    *out = Decimal{false, *u, 0};
    return S_OK;
  }
  const double real = std::get<double>(n);
  if (!std::isfinite(real)) return DISP_E_OVERFLOW;
  const int digits = source == VT_R4 ? 7 : 15;
  char buffer[64];
  // The precision counts the digits after the point and one stands before it, hence digits - 1:
  // 0.1 as a VT_R8 prints as 1.00000000000000e-01.
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, real, std::chars_format::scientific, digits - 1);
  const std::u16string text(buffer, written.ptr);
  return ParseDecimal(text.c_str(), out);
}

std::u16string FormatDecimal(const Decimal &value) {
  std::string digits = Digits(value.mantissa);
  // At least one digit must stand before the point: mantissa 5 at scale 3 becomes "0005", split
  // into "0" and "005".
  if (digits.size() <= value.scale) digits.insert(0, value.scale - digits.size() + 1, '0');
  std::string whole = digits.substr(0, digits.size() - value.scale);
  std::string fraction = digits.substr(whole.size());
  // When all decimals are zeros the search gives npos, and npos + 1 wraps to 0, so the whole
  // fraction is erased.
  fraction.erase(fraction.find_last_not_of('0') + 1);
  std::string text = value.negative && value.mantissa ? "-" : "";
  text += whole;
  if (!fraction.empty()) text += "." + fraction;
  return std::u16string(text.begin(), text.end());
}

}  // namespace qx::oleaut
