// Number text to numbers.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "oleaut/number_text.h"

namespace qx::oleaut {
namespace {

// A parsed value: ±digits × 10^exponent, without leading or trailing zeros
// in `digits` (no digits at all for zero).
struct DecimalText {
  // "1,200.50" is scanned as digits "120050" with exponent -2 and normalised to "12005" with
  // exponent -1.
  bool negative = false;
  std::string digits;
  long exponent = 0;
};

// Far beyond any double, small enough never to overflow a long.
constexpr long kExponentLimit = 100000;


class Scanner {
 public:
  explicit Scanner(const OLECHAR *text) : p_(text ? text : u"") {}

  // The dollar sign may stand on either side of a leading sign: "$-5" and "-$5" both give -5.
  // Parentheses rule out a sign, so "(5)" is -5 but "(-5)" fails. Spaces are skipped only at the
  // two ends.
  bool Scan(DecimalText *out) {
    SkipSpaces();
    const bool parens = Take(u'(');
    const bool currency = Take(u'$');
    bool sign = false;
    if (!parens) sign = TakeSign(&out->negative);
    if (!currency) Take(u'$');
    if (!ScanMantissa(out) || !ScanExponent(out)) return false;
    if (parens) {
      if (!Take(u')')) return false;
      out->negative = true;
    } else if (!sign) {
      // Tried only without a leading sign; in "-5-" the last character stays unread and the end
      // test rejects the text.
      TakeSign(&out->negative);
    }
    SkipSpaces();
    Normalise(out);
    return *p_ == 0;
  }

 private:
  bool Take(OLECHAR c) {
    if (*p_ != c) return false;
    ++p_;
    return true;
  }
  bool TakeSign(bool *negative) {
    if (Take(u'-')) return *negative = true;
    return Take(u'+');
  }
  void SkipSpaces() {
    while (IsNumberSpace(*p_)) ++p_;
  }

  // Digits with thousands separators, then an optional fraction.
  bool ScanMantissa(DecimalText *out) {
    bool any = false;
    // A comma needs a digit somewhere before it, but group sizes are not checked: "1,2,3" reads as
    // 123.
    for (; IsDigit(*p_) || (any && *p_ == u','); ++p_) {
      if (*p_ == u',') continue;
      out->digits += static_cast<char>(*p_);
      any = true;
    }
    if (Take(u'.')) {
      // Each fraction digit joins the others and lowers the exponent by one, so "1.25" is "125"
      // with exponent -2. Both ".5" and "5." pass, a lone "." does not.
      for (; IsDigit(*p_); ++p_, any = true) {
        out->digits += static_cast<char>(*p_);
        --out->exponent;
      }
    }
    return any;
  }

  // A missing exponent is fine, but an "e" without digits after it fails the whole text.
  bool ScanExponent(DecimalText *out) {
    if (*p_ != u'e' && *p_ != u'E') return true;
    ++p_;
    bool negative = false;
    TakeSign(&negative);
    if (!IsDigit(*p_)) return false;
    long exponent = 0;
    // Clamping at every step keeps the next product near a million at most, within a 32-bit long.
    for (; IsDigit(*p_); ++p_) exponent = std::min(exponent * 10 + (*p_ - u'0'), kExponentLimit);
    out->exponent += negative ? -exponent : exponent;
    return true;
  }

  // Leading zeros go without effect on the exponent; each trailing zero dropped raises it by one.
  // For "0.00" no digits remain and the exponent returns to 0.
  static void Normalise(DecimalText *out) {
    const std::size_t first = out->digits.find_first_not_of('0');
    out->digits.erase(0, first == std::string::npos ? out->digits.size() : first);
    const std::size_t last = out->digits.find_last_not_of('0');
    const std::size_t trailing = out->digits.size() - (last == std::string::npos ? 0 : last + 1);
    out->digits.resize(out->digits.size() - trailing);
    out->exponent += static_cast<long>(trailing);
    if (out->digits.empty()) out->exponent = 0;
  }

  const OLECHAR *p_;
};

// The value times 10^scale, rounded to an integer with ties to the even
// neighbour; false beyond the 38 digits a Mantissa holds for certain.
bool RoundDigits(const DecimalText &d, unsigned scale, Mantissa *out) {
  const long kept = static_cast<long>(d.digits.size()) + d.exponent + static_cast<long>(scale);
  if (kept > 38) return false;
  Mantissa magnitude = 0;
  for (long i = 0; i < kept; ++i)
    magnitude = magnitude * 10 + (i < static_cast<long>(d.digits.size()) ? d.digits[i] - '0' : 0);
  // The first dropped digit decides; trailing zeros are gone, so a 5 with
  // more digits behind it lies above the tie. A value below a tenth of the
  // last kept digit drops nothing that matters.
  if (kept >= 0 && static_cast<std::size_t>(kept) < d.digits.size()) {
    const char first = d.digits[kept];
    const bool more = static_cast<std::size_t>(kept) + 1 < d.digits.size();
    if (first > '5' || (first == '5' && (more || (magnitude & 1)))) ++magnitude;
  }
  *out = magnitude;
  return true;
}

// The integer nearest to the value, ties to the even neighbour.
HRESULT RoundToInteger(const DecimalText &d, Number *out) {
  Mantissa magnitude = 0;
  if (!RoundDigits(d, 0, &magnitude)) return DISP_E_OVERFLOW;
  return DecimalAsInteger(Decimal{d.negative, magnitude, 0}, out);
}

// The number is rebuilt without separators or a point, as in "12005e-1", so strtod rounds once and
// the locale's decimal point plays no part. Zero is handled first and loses its sign.
HRESULT ToDouble(const DecimalText &d, Number *out) {
  if (d.digits.empty()) {
    *out = 0.0;
    return S_OK;
  }
  const std::string text = (d.negative ? "-" : "") + d.digits + "e" + std::to_string(d.exponent);
  const double value = std::strtod(text.c_str(), nullptr);
  // Only overflow is an error; a value too small for a double comes back as zero or a subnormal.
  if (std::isinf(value)) return DISP_E_OVERFLOW;
  *out = value;
  return S_OK;
}

}  // namespace

HRESULT ParseDecimal(const OLECHAR *text, Decimal *out) {
  DecimalText decimal;
  if (!Scanner(text).Scan(&decimal)) return DISP_E_TYPEMISMATCH;
  constexpr long kMaxWholeDigits = 29;
  const long whole = static_cast<long>(decimal.digits.size()) + decimal.exponent;
  if (!decimal.digits.empty() && whole > kMaxWholeDigits) return DISP_E_OVERFLOW;
  const long decimals = std::clamp(-decimal.exponent, 0L, static_cast<long>(kMaxDecimalScale));
  const auto scale = static_cast<unsigned>(std::min(decimals, 38 - std::max(whole, 0L)));
  Mantissa magnitude = 0;
  RoundDigits(decimal, scale, &magnitude);
  *out = Decimal{decimal.negative && magnitude, magnitude, scale};
  return S_OK;
}

HRESULT ParseNumber(const OLECHAR *text, NumberTarget target, Number *out) {
  DecimalText decimal;
  if (!Scanner(text).Scan(&decimal)) return DISP_E_TYPEMISMATCH;
  return target == NumberTarget::kInteger ? RoundToInteger(decimal, out) : ToDouble(decimal, out);
}

}  // namespace qx::oleaut
