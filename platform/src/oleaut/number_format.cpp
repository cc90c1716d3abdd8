// Numbers to text.
#include <algorithm>
#include <charconv>

#include "oleaut/number_text.h"

namespace qx::oleaut {
namespace {

std::u16string Widen(const char *first, const char *last) { return std::u16string(first, last); }

// Precision counts significant digits: 1e20 at 15 comes out as "1e+20", and the exponent letter is
// then raised to match %G.
std::u16string FormatReal(double value, int precision) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
  std::replace(buffer, result.ptr, 'e', 'E');
  // Windows never writes a negative zero.
  if (std::all_of(buffer, result.ptr, [](char c) { return c == '-' || c == '0' || c == '.'; })) return u"0";
  return Widen(buffer, result.ptr);
}

}  // namespace

// A VT_R4 of 0.1 widens to about 0.100000001490116, so 7 digits are what bring back "0.1".
std::u16string FormatNumber(const Number &n, VARTYPE source) {
  if (const auto *real = std::get_if<double>(&n)) return FormatReal(*real, source == VT_R4 ? 7 : 15);
  // The longest integers take 20 characters, sign included.
  char buffer[32];
  const auto result =
      std::visit([&](auto value) { return std::to_chars(buffer, buffer + sizeof buffer, value); }, n);
  return Widen(buffer, result.ptr);
}

}  // namespace qx::oleaut
