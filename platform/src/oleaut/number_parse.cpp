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
  bool negative = false;
  std::string digits;
  long exponent = 0;
};

// Far beyond any double, small enough never to overflow a long.
constexpr long kExponentLimit = 100000;

bool IsDigit(OLECHAR c) { return c >= u'0' && c <= u'9'; }

class Scanner {
 public:
  explicit Scanner(const OLECHAR *text) : p_(text ? text : u"") {}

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
    for (; IsDigit(*p_) || (any && *p_ == u','); ++p_) {
      if (*p_ == u',') continue;
      out->digits += static_cast<char>(*p_);
      any = true;
    }
    if (Take(u'.')) {
      for (; IsDigit(*p_); ++p_, any = true) {
        out->digits += static_cast<char>(*p_);
        --out->exponent;
      }
    }
    return any;
  }

  bool ScanExponent(DecimalText *out) {
    if (*p_ != u'e' && *p_ != u'E') return true;
    ++p_;
    bool negative = false;
    TakeSign(&negative);
    if (!IsDigit(*p_)) return false;
    long exponent = 0;
    for (; IsDigit(*p_); ++p_) exponent = std::min(exponent * 10 + (*p_ - u'0'), kExponentLimit);
    out->exponent += negative ? -exponent : exponent;
    return true;
  }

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

// The integer nearest to the value, ties to the even neighbour.
HRESULT RoundToInteger(const DecimalText &d, Number *out) {
  const long whole = static_cast<long>(d.digits.size()) + d.exponent;  // digits before the point
  if (whole > std::numeric_limits<ULONGLONG>::digits10 + 1) return DISP_E_OVERFLOW;
  ULONGLONG magnitude = 0;
  constexpr ULONGLONG kMax = std::numeric_limits<ULONGLONG>::max();
  for (long i = 0; i < whole; ++i) {
    const unsigned digit = i < static_cast<long>(d.digits.size()) ? d.digits[i] - '0' : 0;
    if (magnitude > (kMax - digit) / 10) return DISP_E_OVERFLOW;
    magnitude = magnitude * 10 + digit;
  }
  // The first dropped digit decides; trailing zeros are gone, so a 5 with
  // more digits behind it lies above the tie. Values below 0.1 drop nothing
  // that matters.
  if (whole >= 0 && static_cast<std::size_t>(whole) < d.digits.size()) {
    const char first = d.digits[whole];
    const bool more = static_cast<std::size_t>(whole) + 1 < d.digits.size();
    const bool up = first > '5' || (first == '5' && (more || (magnitude & 1)));
    if (up && magnitude++ == kMax) return DISP_E_OVERFLOW;
  }
  if (!d.negative || magnitude == 0) {
    *out = d.negative ? Number{LONGLONG{0}} : Number{magnitude};
    return S_OK;
  }
  constexpr ULONGLONG kMinMagnitude = ULONGLONG{1} << 63;
  if (magnitude > kMinMagnitude) return DISP_E_OVERFLOW;
  *out = static_cast<LONGLONG>(0 - magnitude);
  return S_OK;
}

HRESULT ToDouble(const DecimalText &d, Number *out) {
  if (d.digits.empty()) {
    *out = 0.0;
    return S_OK;
  }
  const std::string text = (d.negative ? "-" : "") + d.digits + "e" + std::to_string(d.exponent);
  const double value = std::strtod(text.c_str(), nullptr);
  if (std::isinf(value)) return DISP_E_OVERFLOW;
  *out = value;
  return S_OK;
}

}  // namespace

HRESULT ParseNumber(const OLECHAR *text, NumberTarget target, Number *out) {
  DecimalText decimal;
  if (!Scanner(text).Scan(&decimal)) return DISP_E_TYPEMISMATCH;
  return target == NumberTarget::kInteger ? RoundToInteger(decimal, out) : ToDouble(decimal, out);
}

}  // namespace qx::oleaut
