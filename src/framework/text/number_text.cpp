/*
 * Collects digits from the lowest upwards in a scratch string and appends them reversed; the loops
 * run at least once, so zero gives "0".
 */
#include "framework/text/number_text.h"

#include <algorithm>

namespace qxOpenAppHook {

void AppendDecimal(qx::com::WString &text, std::int64_t value) {
  // Work on the magnitude as unsigned so the most negative value has one.
  std::uint64_t magnitude =
      value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  qx::com::WString digits;
  do {
    digits.push_back(static_cast<WCHAR>(u'0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude);
  // Added last so that it comes out first: -42 is collected as "24-".
  if (value < 0) digits.push_back(u'-');
  text.append(digits.rbegin(), digits.rend());
}

void AppendHex(qx::com::WString &text, std::uint32_t value, int minDigits) {
  static constexpr char16_t kDigits[] = u"0123456789abcdef";
  qx::com::WString digits;
  do {
    digits.push_back(static_cast<WCHAR>(kDigits[value % 16]));
    value /= 16;
  } while (value);
  // Padding also goes at the end: 0x1f with four digits becomes "f100", then "001f". The lower
  // bound of 0 stops a negative difference from becoming a huge size.
  digits.append(static_cast<size_t>(std::max(0, minDigits - static_cast<int>(digits.size()))), u'0');
  text.append(digits.rbegin(), digits.rend());
}

}  // namespace qxOpenAppHook
