/*
 * Turns table entries into VARIANTs and VARIANTs into exact text, so that tests can compare values
 * as strings. A Value goes through the OwnedVariant constructor, which fills the field its type
 * calls for, and Describe then reads that field back by the same type. Currency and decimals are
 * printed from their integers through ExactText, without passing through floating point. A type
 * added to the constructor needs a matching case in Describe, or its values are described by type
 * name alone.
 */
#include "test_values.h"

#include <cstdio>

std::string Printable(const OLECHAR *text, size_t length) {
  std::string out;
  for (size_t i = 0; i < length; ++i) {
    const unsigned c = static_cast<unsigned>(text[i]);
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      // Room for the backslash, the u, four hex digits and the terminator, 7 bytes for a 16-bit
      // unit.
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04X", c);
      out += escaped;
    }
  }
  return out;
}

// Delegating to the default constructor runs VariantInit first, so the types without a case below,
// such as VT_EMPTY and VT_NULL, need nothing but their type set at the end.
OwnedVariant::OwnedVariant(const Value &value) : OwnedVariant() {
  switch (value.vt) {
    case VT_I1:
      V_I1(&v_) = static_cast<CHAR>(value.integer);
      break;
    case VT_I2:
      V_I2(&v_) = static_cast<SHORT>(value.integer);
      break;
    case VT_I4:
      V_I4(&v_) = static_cast<LONG>(value.integer);
      break;
    case VT_INT:
      V_INT(&v_) = static_cast<INT>(value.integer);
      break;
    case VT_I8:
      V_I8(&v_) = value.integer;
      break;
    case VT_BOOL:
      V_BOOL(&v_) = static_cast<VARIANT_BOOL>(value.integer);
      break;
    case VT_ERROR:
      V_ERROR(&v_) = static_cast<SCODE>(value.integer);
      break;
    case VT_UI1:
      V_UI1(&v_) = static_cast<BYTE>(value.natural);
      break;
    case VT_UI2:
      V_UI2(&v_) = static_cast<USHORT>(value.natural);
      break;
    case VT_UI4:
      V_UI4(&v_) = static_cast<ULONG>(value.natural);
      break;
    case VT_UINT:
      V_UINT(&v_) = static_cast<UINT>(value.natural);
      break;
    case VT_UI8:
      V_UI8(&v_) = value.natural;
      break;
    case VT_R4:
      V_R4(&v_) = static_cast<FLOAT>(value.real);
      break;
    case VT_R8:
      V_R8(&v_) = value.real;
      break;
    case VT_BSTR:
      // The string is a fresh allocation that the destructor's VariantClear frees. It stops at the
      // first zero, so a text with embedded zeros has to be built with SysAllocStringLen instead.
      V_BSTR(&v_) = SysAllocString(value.text);
      break;
    case VT_CY:
      // The integer counts ten-thousandths: 15000 stands for 1.5.
      V_CY(&v_).int64 = value.integer;
      break;
    case VT_DATE:
      V_DATE(&v_) = value.real;
      break;
    case VT_DECIMAL:
      // A DECIMAL covers the whole VARIANT and its reserved first word lies over vt. Only the
      // number's own fields are set here, and the type is written after the switch. The integer
      // member carries the top 32 of the 96 bits.
      v_.decVal.scale = static_cast<BYTE>(value.scale);
      v_.decVal.sign = value.negative ? DECIMAL_NEG : 0;
      v_.decVal.Hi32 = static_cast<ULONG>(value.integer);
      v_.decVal.Lo64 = value.natural;
      break;
    default:
      break;
  }
  V_VT(&v_) = value.vt;
}

// The flags are split off and the rest is looked up: VT_BYREF | VT_I4 gives "VT_BYREF|VT_I4",
// while 15, which has no entry, gives "type 15".
std::string TypeName(VARTYPE vt) {
  static const struct {
    VARTYPE vt;
    const char *name;
  } kNames[] = {{VT_EMPTY, "VT_EMPTY"},     {VT_NULL, "VT_NULL"},       {VT_I1, "VT_I1"},
                {VT_I2, "VT_I2"},           {VT_I4, "VT_I4"},           {VT_I8, "VT_I8"},
                {VT_UI1, "VT_UI1"},         {VT_UI2, "VT_UI2"},         {VT_UI4, "VT_UI4"},
                {VT_UI8, "VT_UI8"},         {VT_INT, "VT_INT"},         {VT_UINT, "VT_UINT"},
                {VT_R4, "VT_R4"},           {VT_R8, "VT_R8"},           {VT_BOOL, "VT_BOOL"},
                {VT_BSTR, "VT_BSTR"},       {VT_ERROR, "VT_ERROR"},     {VT_DISPATCH, "VT_DISPATCH"},
                {VT_UNKNOWN, "VT_UNKNOWN"}, {VT_VARIANT, "VT_VARIANT"}, {VT_CY, "VT_CY"},
                {VT_DATE, "VT_DATE"},       {VT_DECIMAL, "VT_DECIMAL"}, {VT_RECORD, "VT_RECORD"}};
  std::string prefix;
  if (vt & VT_BYREF) prefix += "VT_BYREF|";
  if (vt & VT_ARRAY) prefix += "VT_ARRAY|";
  for (const auto &entry : kNames) {
    if (entry.vt == (vt & VT_TYPEMASK)) return prefix + entry.name;
  }
  return prefix + "type " + std::to_string(vt & VT_TYPEMASK);
}

// ±digits with the decimal point `scale` digits from the right, trailing
// zeros of the decimals dropped: one text for every scale of one value.
std::string ExactText(bool negative, std::string digits, unsigned scale) {
  // Pads so that at least one digit stands before the point: "5" at scale 4 becomes "00005", which
  // splits into "0" and "0005" and reads 0.0005.
  if (digits.size() <= scale) digits.insert(0, scale - digits.size() + 1, '0');
  std::string text = digits.substr(0, digits.size() - scale);
  std::string decimals = digits.substr(text.size());
  // When the decimals are all zeros, find_last_not_of returns npos, and npos + 1 wraps to 0, so
  // everything is erased and no point is written. "5000" becomes "5".
  decimals.erase(decimals.find_last_not_of('0') + 1);
  if (!decimals.empty()) text += "." + decimals;
  // A zero loses its sign, so negative and positive zero read the same; -0.5 keeps it because its
  // text is "0.5".
  return (negative && text != "0" ? "-" : "") + text;
}

// The decimal digits of Hi32 * 2^64 + Lo64.
std::string WideDigits(ULONG high, ULONGLONG low) {
  std::string digits;
  unsigned long long parts[3] = {high, low >> 32, low & 0xFFFFFFFFu};
  // Each pass divides the whole number by ten and puts the remainder in front as the next digit.
  // Testing at the end gives zero its single "0".
  do {
    unsigned long long remainder = 0;
    for (auto &part : parts) {
      // The remainder is below 10, so the quotient fits in 32 bits again. For 2^32 the parts are
      // 0, 1, 0: the middle one leaves remainder 1, and the last divides 4294967296 into 429496729
      // with the digit 6 left over.
      const unsigned long long current = (remainder << 32) | part;
      part = current / 10;
      remainder = current % 10;
    }
    digits.insert(digits.begin(), static_cast<char>('0' + remainder));
  } while (parts[0] || parts[1] || parts[2]);
  return digits;
}

std::string Describe(const VARIANT &v) {
  char number[64] = "";
  switch (V_VT(&v)) {
    case VT_CY: {
      const LONGLONG units = V_CY(&v).int64;
      // Negating as unsigned also works for the smallest LONGLONG, whose magnitude does not fit
      // the signed type.
      const unsigned long long magnitude = units < 0 ? 0 - static_cast<unsigned long long>(units) : units;
      return "VT_CY " + ExactText(units < 0, std::to_string(magnitude), 4);
    }
    case VT_DECIMAL:
      // Sign bits other than DECIMAL_NEG are reported, so a malformed decimal does not compare
      // equal to a proper one of the same value.
      return "VT_DECIMAL " +
             ExactText(v.decVal.sign == DECIMAL_NEG, WideDigits(v.decVal.Hi32, v.decVal.Lo64),
                       v.decVal.scale) +
             (v.decVal.sign & ~DECIMAL_NEG ? " (bad sign)" : "");
    case VT_DATE:
      // 17 significant digits tell any two different doubles apart; VT_R4 below needs 9 for the
      // same.
      std::snprintf(number, sizeof number, "%.17g", V_DATE(&v));
      break;
    case VT_I1:
      // Whether CHAR is signed can depend on the compiler; the cast makes the byte 0xFF print as
      // -1 everywhere.
      std::snprintf(number, sizeof number, "%d", static_cast<signed char>(V_I1(&v)));
      break;
    case VT_I2:
      std::snprintf(number, sizeof number, "%d", V_I2(&v));
      break;
    case VT_I4:
      std::snprintf(number, sizeof number, "%ld", static_cast<long>(V_I4(&v)));
      break;
    case VT_INT:
      std::snprintf(number, sizeof number, "%d", V_INT(&v));
      break;
    case VT_I8:
      std::snprintf(number, sizeof number, "%lld", static_cast<long long>(V_I8(&v)));
      break;
    case VT_BOOL:
      std::snprintf(number, sizeof number, "%d", V_BOOL(&v));
      break;
    case VT_ERROR:
      std::snprintf(number, sizeof number, "0x%08lX", static_cast<unsigned long>(V_ERROR(&v)));
      break;
    case VT_UI1:
      std::snprintf(number, sizeof number, "%u", V_UI1(&v));
      break;
    case VT_UI2:
      std::snprintf(number, sizeof number, "%u", V_UI2(&v));
      break;
    case VT_UI4:
      std::snprintf(number, sizeof number, "%lu", static_cast<unsigned long>(V_UI4(&v)));
      break;
    case VT_UINT:
      std::snprintf(number, sizeof number, "%u", V_UINT(&v));
      break;
    case VT_UI8:
      std::snprintf(number, sizeof number, "%llu", static_cast<unsigned long long>(V_UI8(&v)));
      break;
    case VT_R4:
      std::snprintf(number, sizeof number, "%.9g", V_R4(&v));
      break;
    case VT_R8:
      std::snprintf(number, sizeof number, "%.17g", V_R8(&v));
      break;
    case VT_BSTR:
      return TypeName(VT_BSTR) + " \"" + Printable(TextOf(V_BSTR(&v))) + "\"";
    default:
      // Empty and null values, objects, arrays and references are described by type only. Equal
      // descriptions of these say nothing about their contents.
      return TypeName(V_VT(&v));
  }
  return TypeName(V_VT(&v)) + " " + number;
}

std::string Describe(const Value &value) {
  OwnedVariant v(value);
  return Describe(*v);
}
