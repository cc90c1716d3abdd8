/*
 * Splits the reading of an identifier into steps that answer nothing when they do not apply, which
 * leaves the choice of failure to the caller. References have to be followed first, because
 * IntegerIndexOf compares the whole type tag and finds no integer in a VT_BYREF value.
 * IndexFromDigits does not check its characters and relies on BracketIndexDigits for that.
 */
#include "framework/items/identifier_values.h"

#include <cstdint>
#include <limits>

namespace qxOpenAppHook {
namespace {

using qx::com::Variant;
using qx::com::WString;
using qx::com::WStringView;

constexpr std::int64_t kLargestIndex = std::numeric_limits<LONG>::max();
constexpr std::int64_t kSmallestIndex = std::numeric_limits<LONG>::min();

// Negative values pass here; CheckIndexWithin refuses them later, with the number in the message.
std::optional<LONG> InIndexRange(std::int64_t value) {
  if (value < kSmallestIndex || value > kLargestIndex) return std::nullopt;
  return static_cast<LONG>(value);
}

// Compared unsigned, because the largest 64-bit value would turn into -1 as a signed one and pass.
std::optional<LONG> InIndexRange(std::uint64_t value) {
  if (value > static_cast<std::uint64_t>(kLargestIndex)) return std::nullopt;
  return static_cast<LONG>(value);
}

}  // namespace

std::optional<Variant> Dereferenced(const VARIANT &value) {
  // The system's VariantCopyInd follows a reference without looking.
  if ((value.vt & VT_BYREF) && !value.byref) return std::nullopt;
  Variant direct;
  if (FAILED(VariantCopyInd(&direct, &value))) return std::nullopt;
  return direct;
}

std::optional<LONG> IntegerIndexOf(const VARIANT &value) {
  switch (value.vt) {
    case VT_I1:
      return value.cVal;
    case VT_UI1:
      return value.bVal;
    case VT_I2:
      return value.iVal;
    case VT_UI2:
      return value.uiVal;
    case VT_I4:
      return value.lVal;
    case VT_INT:
      return value.intVal;
    case VT_UI4:
      return InIndexRange(std::uint64_t{value.ulVal});
    case VT_UINT:
      return InIndexRange(std::uint64_t{value.uintVal});
    case VT_I8:
      return InIndexRange(std::int64_t{value.llVal});
    case VT_UI8:
      return InIndexRange(std::uint64_t{value.ullVal});
    case VT_BOOL:
      // VARIANT_TRUE is -1, so the value is mapped to 1 and not used as it stands.
      return value.boolVal != VARIANT_FALSE ? 1 : 0;
    default:
      return std::nullopt;
  }
}

std::optional<WString> TextOf(const VARIANT &value) {
  Variant text;
  if (FAILED(VariantChangeType(&text, &value, 0, VT_BSTR))) return std::nullopt;
  // A null BSTR counts as an empty text, and the explicit length keeps zeros inside the text.
  return text.bstrVal ? WString(text.bstrVal, SysStringLen(text.bstrVal)) : WString();
}

// "[007]" gives "7" and "[000]" gives "0". The result points into text and must not outlive it.
std::optional<WStringView> BracketIndexDigits(WStringView text) {
  if (text.size() < 3 || text.front() != u'[' || text.back() != u']') return std::nullopt;
  WStringView digits = text.substr(1, text.size() - 2);
  for (const WCHAR c : digits) {
    if (c < u'0' || c > u'9') return std::nullopt;
  }
  while (digits.size() > 1 && digits.front() == u'0') digits.remove_prefix(1);
  return digits;
}

std::optional<LONG> IndexFromDigits(WStringView digits) {
  std::int64_t value = 0;
  for (const WCHAR c : digits) {
    // The value before this step is at most 2147483647, so the result is at most 21474836479 and
    // fits.
    value = value * 10 + (c - u'0');
    // Checked at every digit, so that a long run of digits cannot overflow.
    if (value > kLargestIndex) return std::nullopt;
  }
  return static_cast<LONG>(value);
}

}  // namespace qxOpenAppHook
