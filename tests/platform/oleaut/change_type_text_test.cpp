// VariantChangeType between text and numbers or booleans: what Windows
// parses and how it writes numbers.
#include <gtest/gtest.h>

#include "conversion_check.h"

namespace {

// The value n as a number of type vt.
Value Typed(VARTYPE vt, int n) {
  // Aggregate initialization goes by position: the real is the fourth field of Value, and the two
  // between it and the type stay zero.
  if (vt == VT_R4 || vt == VT_R8) return {vt, 0, 0, static_cast<double>(n)};
  // The cast would wrap a negative n to a huge number, so n must not be negative for these types;
  // the callers pass 16 and 15.
  if (vt == VT_UI1 || vt == VT_UI2 || vt == VT_UI4 || vt == VT_UI8 || vt == VT_UINT)
    return Unsigned(vt, static_cast<ULONGLONG>(n));
  // By now vt must be a signed integer type, as nothing here tells other types apart.
  return Signed(vt, n);
}

// A minus may stand before or after the digits, and parentheses negate as well. Text rounds as
// reals do, with ties to even, so 1.5 and 2.5 both give 2 while 2.50001 is past the tie and gives
// 3. The exponent is applied before the rounding: 125e-1 is 12.5 and gives 12.
TEST(ChangeTypeText, ParsesIntegersWithSignsSeparatorsAndRounding) {
  // The 64-bit limits have more digits than a double can hold. A parser that went through R8 would
  // turn 9223372036854775807 into 2^63 and report an overflow. The lowest I4 is written
  // -2147483647 - 1 because the literal 2147483648 does not fit an int.
  const Conversion cases[] = {
      {Str(OLESTR("42")), VT_I4, S_OK, I4(42)},
      {Str(OLESTR("  42  ")), VT_I4, S_OK, I4(42)},
      {Str(OLESTR("\t42\r\n")), VT_I2, S_OK, I2(42)},
      {Str(OLESTR("+7")), VT_I4, S_OK, I4(7)},
      {Str(OLESTR("-7")), VT_I4, S_OK, I4(-7)},
      {Str(OLESTR("7-")), VT_I4, S_OK, I4(-7)},
      {Str(OLESTR("(7)")), VT_I4, S_OK, I4(-7)},
      {Str(OLESTR("$7")), VT_I4, S_OK, I4(7)},
      {Str(OLESTR("1,234,567")), VT_I4, S_OK, I4(1234567)},
      {Str(OLESTR("007")), VT_UI1, S_OK, UI1(7)},
      {Str(OLESTR("1.5")), VT_I4, S_OK, I4(2)},
      {Str(OLESTR("2.5")), VT_I4, S_OK, I4(2)},
      {Str(OLESTR("-2.5")), VT_I4, S_OK, I4(-2)},
      {Str(OLESTR("3.5")), VT_I1, S_OK, I1(4)},
      {Str(OLESTR("2.50001")), VT_I4, S_OK, I4(3)},
      {Str(OLESTR("0.5")), VT_I4, S_OK, I4(0)},
      {Str(OLESTR(".75")), VT_I4, S_OK, I4(1)},
      {Str(OLESTR("5.")), VT_I4, S_OK, I4(5)},
      {Str(OLESTR("-0.4")), VT_UI1, S_OK, UI1(0)},
      {Str(OLESTR("1e3")), VT_I4, S_OK, I4(1000)},
      {Str(OLESTR("1.25E+2")), VT_I2, S_OK, I2(125)},
      {Str(OLESTR("125e-1")), VT_I4, S_OK, I4(12)},
      {Str(OLESTR("2147483647")), VT_I4, S_OK, I4(2147483647)},
      {Str(OLESTR("-2147483648")), VT_I4, S_OK, I4(-2147483647 - 1)},
      {Str(OLESTR("9223372036854775807")), VT_I8, S_OK, I8(INT64_MAX)},
      {Str(OLESTR("-9223372036854775808")), VT_I8, S_OK, I8(INT64_MIN)},
      {Str(OLESTR("18446744073709551615")), VT_UI8, S_OK, UI8(UINT64_MAX)},
  };
  for (const auto &c : cases) Check(c);
}

// A type mismatch means the text as a whole is no number, an overflow that it is one the target
// cannot hold. A good beginning does not help, as 12abc shows, and a second sign spoils the
// number, as in -1-. A null BSTR is treated like empty text. 255.5 is a tie that rounds to 256
// before the range check, so it overflows a UI1.
TEST(ChangeTypeText, RejectsTextThatIsNoNumberAndOverflowsBeyondTheType) {
  const Conversion cases[] = {
      {Str(OLESTR("")), VT_I4, DISP_E_TYPEMISMATCH},
      {Str(nullptr), VT_I4, DISP_E_TYPEMISMATCH},
      {Str(OLESTR("   ")), VT_I4, DISP_E_TYPEMISMATCH},
      {Str(OLESTR("abc")), VT_I4, DISP_E_TYPEMISMATCH},
      {Str(OLESTR("12abc")), VT_I4, DISP_E_TYPEMISMATCH},
      {Str(OLESTR("1 2")), VT_I4, DISP_E_TYPEMISMATCH},
      {Str(OLESTR(".")), VT_R8, DISP_E_TYPEMISMATCH},
      {Str(OLESTR("-")), VT_I4, DISP_E_TYPEMISMATCH},
      {Str(OLESTR("1e")), VT_I4, DISP_E_TYPEMISMATCH},
      {Str(OLESTR("--1")), VT_I4, DISP_E_TYPEMISMATCH},
      {Str(OLESTR("-1-")), VT_I4, DISP_E_TYPEMISMATCH},
      {Str(OLESTR("(1")), VT_I4, DISP_E_TYPEMISMATCH},
      {Str(OLESTR("2147483648")), VT_I4, DISP_E_OVERFLOW},
      {Str(OLESTR("-2147483649")), VT_I4, DISP_E_OVERFLOW},
      {Str(OLESTR("9223372036854775808")), VT_I8, DISP_E_OVERFLOW},
      {Str(OLESTR("18446744073709551616")), VT_UI8, DISP_E_OVERFLOW},
      {Str(OLESTR("99999999999999999999999")), VT_UI8, DISP_E_OVERFLOW},
      {Str(OLESTR("-1")), VT_UI4, DISP_E_OVERFLOW},
      {Str(OLESTR("255.5")), VT_UI1, DISP_E_OVERFLOW},
      {Str(OLESTR("1e309")), VT_R8, DISP_E_OVERFLOW},
      {Str(OLESTR("3.5e38")), VT_R4, DISP_E_OVERFLOW},
  };
  for (const auto &c : cases) Check(c);
}

// The nearest real to the text. Wine builds the real up a digit and a power
// of ten at a time, rounding at each step, and so lands off the nearest one
// for many digits or a large exponent.
TEST(ChangeTypeText, ParsesReals) {
  // The sixth field of a row is Wine's answer, which Check uses only when it runs there; the 0
  // before it is the flags, written out just to reach that field. So 1e308 must be exact on
  // Windows but 9.9999999999999981e+307 under Wine. Rows without that field expect one answer on
  // both.
  const Conversion cases[] = {
      {Str(OLESTR("0.1")), VT_R8, S_OK, R8(0.1)},
      {Str(OLESTR("-1.5")), VT_R8, S_OK, R8(-1.5)},
      {Str(OLESTR(" 1,000.25 ")), VT_R8, S_OK, R8(1000.25)},
      {Str(OLESTR("1e308")), VT_R8, S_OK, R8(1e308), 0, ConversionAnswer{S_OK, R8(9.9999999999999981e+307)}},
      {Str(OLESTR("1.5E-7")), VT_R8, S_OK, R8(1.5e-7)},
      {Str(OLESTR("(2.5)")), VT_R8, S_OK, R8(-2.5)},
      {Str(OLESTR("0.1")), VT_R4, S_OK, R4(0.1)},
      {Str(OLESTR("123456789012345678")), VT_R8, S_OK, R8(123456789012345678.0), 0,
       ConversionAnswer{S_OK, R8(1.234567890123457e+17)}},
  };
  for (const auto &c : cases) Check(c);
}

// The words match in any case but only whole, so Truth fails. The forms with # must be exact, in
// capitals and without spaces around them, and count for VT_BOOL alone: as a VT_I4, #TRUE# is a
// mismatch. Other text is read as a number and compared with zero, which makes 2.5 true and &H0
// false.
TEST(ChangeTypeText, ParsesBooleansByNameOrNumber) {
  const Conversion cases[] = {
      {Str(OLESTR("True")), VT_BOOL, S_OK, Bool(true)},
      {Str(OLESTR("true")), VT_BOOL, S_OK, Bool(true)},
      {Str(OLESTR("FALSE")), VT_BOOL, S_OK, Bool(false)},
      {Str(OLESTR("fAlSe")), VT_BOOL, S_OK, Bool(false)},
      {Str(OLESTR("0")), VT_BOOL, S_OK, Bool(false)},
      {Str(OLESTR("0.0")), VT_BOOL, S_OK, Bool(false)},
      {Str(OLESTR("1")), VT_BOOL, S_OK, Bool(true)},
      {Str(OLESTR("-1")), VT_BOOL, S_OK, Bool(true)},
      {Str(OLESTR(" 2.5 ")), VT_BOOL, S_OK, Bool(true)},
      {Str(OLESTR("yes")), VT_BOOL, DISP_E_TYPEMISMATCH},
      {Str(OLESTR("Truth")), VT_BOOL, DISP_E_TYPEMISMATCH},
      {Str(OLESTR("")), VT_BOOL, DISP_E_TYPEMISMATCH},
      {Str(OLESTR("#TRUE#")), VT_BOOL, S_OK, Bool(true)},
      {Str(OLESTR("#FALSE#")), VT_BOOL, S_OK, Bool(false)},
      {Str(OLESTR("#true#")), VT_BOOL, DISP_E_TYPEMISMATCH},
      {Str(OLESTR(" #TRUE# ")), VT_BOOL, DISP_E_TYPEMISMATCH},
      {Str(OLESTR("#TRUE")), VT_BOOL, DISP_E_TYPEMISMATCH},
      {Str(OLESTR("#TRUE#")), VT_I4, DISP_E_TYPEMISMATCH},
      {Str(OLESTR("&H10")), VT_BOOL, S_OK, Bool(true)},
      {Str(OLESTR("&O1")), VT_BOOL, S_OK, Bool(true)},
      {Str(OLESTR("&H0")), VT_BOOL, S_OK, Bool(false)},
      {Str(OLESTR("&HFFFFFFFF")), VT_BOOL, S_OK, Bool(true), 0, ConversionAnswer{DISP_E_OVERFLOW}},
  };
  for (const auto &c : cases) Check(c);
}

// Both numbers fit even an I1, so the same two texts serve for all twelve types, and Typed builds
// the expected value in the target's own type. &H10 is 1 * 16 + 0 and &o17 is 1 * 8 + 7; the
// prefix letter may have either case.
TEST(ChangeTypeText, ReadsHexadecimalAndOctalForEveryNumberType) {
  for (VARTYPE vt :
       {VT_I1, VT_UI1, VT_I2, VT_UI2, VT_I4, VT_UI4, VT_I8, VT_UI8, VT_INT, VT_UINT, VT_R4, VT_R8}) {
    Check({Str(OLESTR("&H10")), vt, S_OK, Typed(vt, 16)});
    Check({Str(OLESTR("&o17")), vt, S_OK, Typed(vt, 15)});
  }
}

// The digits are a bit pattern for the width of the target. FF sets all eight bits of an I1 and
// reads as -1, but leaves the upper half of an I2 clear and stays 255. Likewise FFFFFFFF is -1 as
// an I4 and 4294967295 as an I8.
TEST(ChangeTypeText, HexadecimalFillsTheBitsOfASignedTypeItFits) {
  // Leading zeros do not count toward the width, so a long run of them before 10 still gives 16.
  // The E in &H1E3 is a digit and no exponent: 1 * 256 + 14 * 16 + 3 is 483. &O177777 is one bit
  // and five groups of three, sixteen in all, and so fills an I2. Reals have no such width, and on
  // Windows the digits give them a positive number.
  const Conversion cases[] = {
      {Str(OLESTR("&h1f")), VT_I4, S_OK, I4(31)},
      {Str(OLESTR("&H1E3")), VT_I4, S_OK, I4(483)},
      {Str(OLESTR(" &H10 ")), VT_I4, S_OK, I4(16)},
      {Str(OLESTR("&H00000000000000000010")), VT_I4, S_OK, I4(16)},
      {Str(OLESTR("&HFF")), VT_I1, S_OK, I1(-1)},
      {Str(OLESTR("&H80")), VT_I1, S_OK, I1(-128)},
      {Str(OLESTR("&HFF")), VT_I2, S_OK, I2(255)},
      {Str(OLESTR("&HFFFF")), VT_I2, S_OK, I2(-1)},
      {Str(OLESTR("&O177777")), VT_I2, S_OK, I2(-1)},
      {Str(OLESTR("&HFFFF")), VT_I4, S_OK, I4(65535)},
      {Str(OLESTR("&HFFFF")), VT_UI2, S_OK, UI2(65535)},
      {Str(OLESTR("&HFFFFFFFF")), VT_I4, S_OK, I4(-1)},
      {Str(OLESTR("&H80000000")), VT_INT, S_OK, Int(-2147483647 - 1)},
      {Str(OLESTR("&HFFFFFFFF")), VT_UI4, S_OK, UI4(4294967295u)},
      {Str(OLESTR("&HFFFFFFFF")), VT_I8, S_OK, I8(4294967295LL)},
      {Str(OLESTR("&H8000000000000000")), VT_I8, S_OK, I8(INT64_MIN)},
      {Str(OLESTR("&HFFFFFFFFFFFFFFFF")), VT_I8, S_OK, I8(-1), 0, ConversionAnswer{DISP_E_OVERFLOW}},
      {Str(OLESTR("&HFFFFFFFFFFFFFFFF")), VT_UI8, S_OK, UI8(kUI8Max), 0, ConversionAnswer{DISP_E_OVERFLOW}},
      {Str(OLESTR("&O1777777777777777777777")), VT_UI8, S_OK, UI8(kUI8Max), 0,
       ConversionAnswer{DISP_E_OVERFLOW}},
      {Str(OLESTR("&HFFFF")), VT_R8, S_OK, R8(65535)},
      {Str(OLESTR("&H80000000")), VT_R8, S_OK, R8(2147483648.0), 0,
       ConversionAnswer{S_OK, R8(-2147483648.0)}},
      {Str(OLESTR("&HFFFFFFFF")), VT_R8, S_OK, R8(4294967295.0), 0, ConversionAnswer{DISP_E_OVERFLOW}},
      // A sign or parentheses are taken and change nothing.
      {Str(OLESTR("-&H10")), VT_I4, S_OK, I4(16)},
      {Str(OLESTR("(&H10)")), VT_I4, S_OK, I4(16)},
      {Str(OLESTR("&H10-")), VT_I4, S_OK, I4(16)},
  };
  for (const auto &c : cases) Check(c);
}

// Digits beyond the target's width overflow, while a stray character is a mismatch. &H10000 is
// 2^16 and needs 17 bits, one more than an I2 has. The point, the comma and the dollar sign that
// decimal text may carry are refused here, and at least one digit of the right base must follow
// the prefix, so &H and &O8 fail.
TEST(ChangeTypeText, RejectsMalformedOrTooLongHexadecimalAndOctal) {
  const Conversion cases[] = {
      {Str(OLESTR("&HFFFF")), VT_UI1, DISP_E_OVERFLOW},
      {Str(OLESTR("&HFFFF")), VT_I1, DISP_E_OVERFLOW},
      {Str(OLESTR("&H10000")), VT_I2, DISP_E_OVERFLOW},
      {Str(OLESTR("&H100000000")), VT_I4, DISP_E_OVERFLOW},
      {Str(OLESTR("&H10000000000000000")), VT_UI8, DISP_E_OVERFLOW},
      {Str(OLESTR("&O2000000000000000000000")), VT_UI8, DISP_E_OVERFLOW},
      {Str(OLESTR("&H")), VT_I4, DISP_E_TYPEMISMATCH},
      {Str(OLESTR("&HG")), VT_I4, DISP_E_TYPEMISMATCH},
      {Str(OLESTR("&O8")), VT_I4, DISP_E_TYPEMISMATCH},
      {Str(OLESTR("&H1.5")), VT_I4, DISP_E_TYPEMISMATCH},
      {Str(OLESTR("&H 10")), VT_I4, DISP_E_TYPEMISMATCH},
      {Str(OLESTR("&HFF,FF")), VT_I4, DISP_E_TYPEMISMATCH},
      {Str(OLESTR("&H-10")), VT_I4, DISP_E_TYPEMISMATCH},
      {Str(OLESTR("$&H10")), VT_I4, DISP_E_TYPEMISMATCH},
      {Str(OLESTR("&10")), VT_I4, DISP_E_TYPEMISMATCH},
      {Str(OLESTR("&X10")), VT_I4, DISP_E_TYPEMISMATCH},
  };
  for (const auto &c : cases) Check(c);
}

// An R8 is written with at most 15 significant digits and an R4 with 7, rounded in the last place:
// 2.0 / 3 ends in 7. This also hides the error of a float, so R4(0.1) gives 0.1. A whole part of
// 15 digits is still written out, but 1e15 needs 16 and switches to 1E+15. The exponent has at
// least two digits, as in 1.5E-07, and negative zero loses its sign.
TEST(ChangeTypeText, WritesNumbersAsWindowsDoes) {
  const Conversion cases[] = {
      {I4(-42), VT_BSTR, S_OK, Str(OLESTR("-42"))},
      {I1(-128), VT_BSTR, S_OK, Str(OLESTR("-128"))},
      {UI1(255), VT_BSTR, S_OK, Str(OLESTR("255"))},
      {I8(INT64_MIN), VT_BSTR, S_OK, Str(OLESTR("-9223372036854775808"))},
      {UI8(UINT64_MAX), VT_BSTR, S_OK, Str(OLESTR("18446744073709551615"))},
      {R8(2.0), VT_BSTR, S_OK, Str(OLESTR("2"))},
      {R8(0.1), VT_BSTR, S_OK, Str(OLESTR("0.1"))},
      {R8(-1.5), VT_BSTR, S_OK, Str(OLESTR("-1.5"))},
      {R8(1e20), VT_BSTR, S_OK, Str(OLESTR("1E+20"))},
      {R8(1.5e-7), VT_BSTR, S_OK, Str(OLESTR("1.5E-07"))},
      {R8(123456789012345.0), VT_BSTR, S_OK, Str(OLESTR("123456789012345"))},
      {R8(1e15), VT_BSTR, S_OK, Str(OLESTR("1E+15"))},
      {R8(1.0 / 3), VT_BSTR, S_OK, Str(OLESTR("0.333333333333333"))},
      {R8(2.0 / 3), VT_BSTR, S_OK, Str(OLESTR("0.666666666666667"))},
      {R8(0.0001), VT_BSTR, S_OK, Str(OLESTR("0.0001"))},
      {R8(-0.0), VT_BSTR, S_OK, Str(OLESTR("0"))},
      {R4(0.1), VT_BSTR, S_OK, Str(OLESTR("0.1"))},
      {R4(1.0 / 3), VT_BSTR, S_OK, Str(OLESTR("0.3333333"))},
      {R4(1e10), VT_BSTR, S_OK, Str(OLESTR("1E+10"))},
      {Empty(), VT_BSTR, S_OK, Str(OLESTR(""))},
      {Null(), VT_BSTR, DISP_E_TYPEMISMATCH},
      {Error(E_FAIL), VT_BSTR, DISP_E_TYPEMISMATCH},
  };
  for (const auto &c : cases) Check(c);
}

// Without a flag true is written as the number it converts to, -1. The fifth field passes the flag
// on. VARIANT_LOCALBOOL asks for the word in the local language, and Check uses the user's default
// locale, so the last row relies on that word being True.
TEST(ChangeTypeText, WritesBooleansAsNumbersOrWords) {
  const Conversion cases[] = {
      {Bool(true), VT_BSTR, S_OK, Str(OLESTR("-1"))},
      {Bool(false), VT_BSTR, S_OK, Str(OLESTR("0"))},
      {Bool(true), VT_BSTR, S_OK, Str(OLESTR("True")), VARIANT_ALPHABOOL},
      {Bool(false), VT_BSTR, S_OK, Str(OLESTR("False")), VARIANT_ALPHABOOL},
      {Bool(true), VT_BSTR, S_OK, Str(OLESTR("True")), VARIANT_LOCALBOOL},
  };
  for (const auto &c : cases) Check(c);
}

// A BSTR carries its length and may hold a zero among its characters. Reading past the zero would
// meet the x and give a type mismatch, as 12abc does, so S_OK with 12 shows that parsing stops
// there.
TEST(ChangeTypeText, TextEndsAtItsFirstZero) {
  OwnedVariant source;
  V_VT(source.get()) = VT_BSTR;
  // The explicit length of 4 takes in 1, 2, the zero and x; SysAllocString would stop at the zero
  // and leave nothing to test. The escape \0 ends before the x, which is no octal digit.
  V_BSTR(source.get()) = SysAllocStringLen(OLESTR("12\0x"), 4);
  OwnedVariant result;
  ASSERT_EQ(VariantChangeType(result.get(), source.get(), 0, VT_I4), S_OK);
  EXPECT_EQ(Describe(*result), Describe(I4(12)));
}

}  // namespace
