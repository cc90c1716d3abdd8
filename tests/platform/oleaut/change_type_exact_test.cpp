// VariantChangeTypeEx to and from currencies, dates and decimals: the
// currency's four decimals, rounding half to even, the ranges of the three
// types, and dates as US English text.
#include <gtest/gtest.h>

#include <limits>

#include "conversion_check.h"

namespace {

// Pins the results of converting to and from currencies, dates and decimals, at ordinary values
// and at the edges of their ranges. Most tests are tables whose rows give a source, a target type,
// the expected code and, on success, the expected value; a loop hands each row to Check with the
// US English locale. Rows that end in a ConversionAnswer carry a second result, for where Wine
// differs. Malformed decimals and dates outside the calendar are converted directly instead,
// because one source or one code is tried several times.
constexpr LONGLONG kCyMax = std::numeric_limits<LONGLONG>::max();  // 922337203685477.5807

TEST(ChangeTypeCurrency, CountsTenThousandthsWithinItsRange) {
  // A currency is an integer count of ten-thousandths, so 1.5 is 15000 and -1.23456, which is
  // -12345.6 of them, rounds to -12346. Going to whole numbers, rounding comes before the range
  // check: 2555000 is 255.5, a tie that goes to the even 256 and overflows VT_UI1, while 2554999
  // gives 255. A Boolean target is not rounded first, so a single ten-thousandth is already true.
  const Conversion cases[] = {
      {I1(1), VT_CY, S_OK, Cy(10000)},
      {Empty(), VT_CY, S_OK, Cy(0)},
      {Bool(true), VT_CY, S_OK, Cy(-10000)},
      {Signed(VT_BOOL, 1), VT_CY, S_OK, Cy(10000)},  // a Boolean counts as its number
      {I4(2147483647), VT_CY, S_OK, Cy(21474836470000LL)},
      // A VT_I8 stops one whole unit short of the range, at either end.
      {I8(922337203685476LL), VT_CY, S_OK, Cy(9223372036854760000LL)},
      {I8(922337203685477LL), VT_CY, DISP_E_OVERFLOW},
      {I8(-922337203685477LL), VT_CY, DISP_E_OVERFLOW},
      {UI8(922337203685477ULL), VT_CY, S_OK, Cy(9223372036854770000LL)},
      {UI8(kUI8Max), VT_CY, DISP_E_OVERFLOW},
      {R8(1.5), VT_CY, S_OK, Cy(15000)},
      {R8(-1.23456), VT_CY, S_OK, Cy(-12346)},
      {R8(1e15), VT_CY, DISP_E_OVERFLOW},
      {R8(922337203685477.0), VT_CY, S_OK, Cy(9223372036854770000LL)},
      {R8(-922337203685477.5), VT_CY, S_OK, Cy(-9223372036854775000LL)},
      {R8(std::numeric_limits<double>::infinity()), VT_CY, DISP_E_OVERFLOW},
      {Str(OLESTR("-922337203685477")), VT_CY, S_OK, Cy(-9223372036854770000LL)},
      {Str(OLESTR("922337203685477.5808")), VT_CY, DISP_E_OVERFLOW},
      {Str(OLESTR("$1,234.5")), VT_CY, S_OK, Cy(12345000)},
      {Str(OLESTR("money")), VT_CY, DISP_E_TYPEMISMATCH},
      {Null(), VT_CY, DISP_E_TYPEMISMATCH},
      {Error(E_FAIL), VT_CY, DISP_E_TYPEMISMATCH},
      {Cy(15000), VT_R8, S_OK, R8(1.5)},
      {Cy(-1), VT_R4, S_OK, R4(-0.0001)},
      {Cy(0), VT_BOOL, S_OK, Bool(false)},
      {Cy(1), VT_BOOL, S_OK, Bool(true)},
      {Cy(kCyMax), VT_I8, S_OK, I8(922337203685478LL)},
      {Cy(2555000), VT_UI1, DISP_E_OVERFLOW},
      {Cy(2554999), VT_UI1, S_OK, UI1(255)},
  };
  for (const auto &c : cases) Check(c, kUsEnglish);
}

// Ties go to the even neighbour, at the currency's last decimal and at
// whole numbers alike. A real is taken at its exact binary value, which
// lies off the tie: 0.00025 is a little above it, 0.00035 a little below.
// Wine reads text as a real first, and so rounds the real's value, and
// rounds a decimal's tie away from zero.
TEST(ChangeTypeCurrency, RoundsHalfToEven) {
  // As text, 0.00025 is exactly 2.5 ten-thousandths and goes to the even 2, and 0.00035 is 3.5 and
  // goes to 4. As reals, both land on 3, from above and from below. Anything past the tie rounds
  // normally: 1.000051 gives 10001, and the currency 25001, which is 2.5001, gives 3.
  const Conversion cases[] = {
      {R8(0.00025), VT_CY, S_OK, Cy(3)},
      {R8(0.00035), VT_CY, S_OK, Cy(3)},
      {R8(-0.00025), VT_CY, S_OK, Cy(-3)},
      {Date(0.00005), VT_CY, S_OK, Cy(1)},
      {Str(OLESTR("0.00025")), VT_CY, S_OK, Cy(2), 0, ConversionAnswer{S_OK, Cy(3)}},
      {Str(OLESTR("0.00035")), VT_CY, S_OK, Cy(4), 0, ConversionAnswer{S_OK, Cy(3)}},
      {Dec(-25, 5), VT_CY, S_OK, Cy(-2), 0, ConversionAnswer{S_OK, Cy(-3)}},
      {Str(OLESTR("1.00005")), VT_CY, S_OK, Cy(10000), 0, ConversionAnswer{S_OK, Cy(10001)}},
      {Str(OLESTR("1.00015")), VT_CY, S_OK, Cy(10002)},
      {Str(OLESTR("1.000051")), VT_CY, S_OK, Cy(10001)},
      {Cy(25000), VT_I4, S_OK, I4(2)},
      {Cy(35000), VT_I4, S_OK, I4(4)},
      {Cy(-25000), VT_I2, S_OK, I2(-2)},
      {Cy(25001), VT_I1, S_OK, I1(3)},
      {Cy(24999), VT_UI4, S_OK, UI4(2)},
  };
  for (const auto &c : cases) Check(c, kUsEnglish);
}

// Wine makes a true Boolean +1, and rounds a tie away from zero.
TEST(ChangeTypeDecimal, HoldsNinetySixBitsAndUpToTwentyEightDecimals) {
  // Dec takes the digits and the number of decimals, so Dec(15, 1) is 1.5; WideDec takes the high
  // 32 bits and the low 64. The largest value is 2^96 - 1, which is accepted as text while one
  // more overflows. WideDec(1, 0) is 2^64 and too large for VT_I8. The real 0.1 becomes one tenth
  // exactly, not its long binary expansion, and Dec(-150, 2) loses its trailing zero as text.
  const Conversion cases[] = {
      {I4(-5), VT_DECIMAL, S_OK, Dec(-5)},
      {UI8(kUI8Max), VT_DECIMAL, S_OK, WideDec(0, kUI8Max)},
      {Bool(true), VT_DECIMAL, S_OK, Dec(-1), 0, ConversionAnswer{S_OK, Dec(1)}},
      {Signed(VT_BOOL, 1), VT_DECIMAL, S_OK, Dec(1)},
      {Empty(), VT_DECIMAL, S_OK, Dec(0)},
      {R8(0.1), VT_DECIMAL, S_OK, Dec(1, 1)},
      {R4(0.1), VT_DECIMAL, S_OK, Dec(1, 1)},
      {R8(1e29), VT_DECIMAL, DISP_E_OVERFLOW},
      {Cy(12345), VT_DECIMAL, S_OK, Dec(12345, 4)},
      {Str(OLESTR("79228162514264337593543950335")), VT_DECIMAL, S_OK, WideDec(0xFFFFFFFFu, kUI8Max)},
      {Str(OLESTR("79228162514264337593543950336")), VT_DECIMAL, DISP_E_OVERFLOW},
      {Str(OLESTR("-0.0000000000000000000000000001")), VT_DECIMAL, S_OK, Dec(-1, 28)},
      {Str(OLESTR("1.5")), VT_DECIMAL, S_OK, Dec(15, 1)},
      {Null(), VT_DECIMAL, DISP_E_TYPEMISMATCH},
      {Dec(15, 1), VT_BSTR, S_OK, Str(OLESTR("1.5"))},
      {Dec(-150, 2), VT_BSTR, S_OK, Str(OLESTR("-1.5"))},
      {Dec(5, 3), VT_BSTR, S_OK, Str(OLESTR("0.005"))},
      {Dec(15, 1), VT_R8, S_OK, R8(1.5)},
      {WideDec(0xFFFFFFFFu, kUI8Max), VT_R8, S_OK, R8(79228162514264337593543950335.0)},
      {WideDec(1, 0), VT_I8, DISP_E_OVERFLOW},
      {Dec(25, 1), VT_I4, S_OK, I4(2)},
      {Dec(35, 1), VT_I4, S_OK, I4(4)},
      {Dec(-25, 1), VT_I8, S_OK, I8(-2)},
      {Dec(25, 5), VT_CY, S_OK, Cy(2), 0, ConversionAnswer{S_OK, Cy(3)}},
      {Dec(35, 5), VT_CY, S_OK, Cy(4)},
      {Dec(255, 0), VT_UI1, S_OK, UI1(255)},
      {Dec(256, 0), VT_UI1, DISP_E_OVERFLOW},
      {Dec(1, 28), VT_BOOL, S_OK, Bool(true)},
  };
  for (const auto &c : cases) Check(c, kUsEnglish);
}

TEST(ChangeTypeDecimal, RefusesAScaleBeyondTwentyEightOrABadSign) {
  // One more than the 28 decimals a DECIMAL may have.
  Value badScale = Dec(1, 29);
  Value badSign = Dec(1);
  OwnedVariant signed_(badSign);
  // The sign byte may only be 0 or DECIMAL_NEG, which is 0x80, so 0x01 is neither positive nor
  // negative. It is set on the finished variant.
  signed_->decVal.sign = 0x01;
  OwnedVariant scaled(badScale);
  // Either number would fit both targets if its scale or sign were ignored, so E_INVALIDARG shows
  // that the decimal itself is refused, not that its value overflows.
  for (VARIANT *source : {scaled.get(), signed_.get()}) {
    SCOPED_TRACE(Describe(*source));
    OwnedVariant result;
    EXPECT_EQ(VariantChangeTypeEx(result.get(), source, kUsEnglish, 0, VT_I4), E_INVALIDARG);
    EXPECT_EQ(VariantChangeTypeEx(result.get(), source, kUsEnglish, 0, VT_CY), E_INVALIDARG);
  }
}

TEST(ChangeTypeDate, CountsDaysFromTheLastDaysOf1899) {
  // The limits are whole days: any time on day 2958465, the last of year 9999, is accepted and
  // 2958466 is not. At the other end -657434.5 is still a time on day -657434, while -657435 is
  // out. Converting to an integer rounds half to even as elsewhere, so 2.5 gives 2, 3.5 gives 4
  // and -1.5 gives -2.
  const Conversion cases[] = {
      {I1(1), VT_DATE, S_OK, Date(1.0)},
      {Date(1.0), VT_I1, S_OK, I1(1)},
      {Empty(), VT_DATE, S_OK, Date(0)},
      {Bool(true), VT_DATE, S_OK, Date(-1.0)},
      {Signed(VT_BOOL, 1), VT_DATE, S_OK, Date(1.0)},
      {R8(2958465.5), VT_DATE, S_OK, Date(2958465.5)},
      {R8(2958466.0), VT_DATE, DISP_E_OVERFLOW},
      {R8(-657434.5), VT_DATE, S_OK, Date(-657434.5)},
      {R8(-657435.0), VT_DATE, DISP_E_OVERFLOW},
      {I4(3000000), VT_DATE, DISP_E_OVERFLOW},
      {Cy(255705000), VT_DATE, S_OK, Date(25570.5)},
      {Dec(255705, 1), VT_DATE, S_OK, Date(25570.5)},
      {Null(), VT_DATE, DISP_E_TYPEMISMATCH},
      {Date(2.5), VT_I4, S_OK, I4(2)},
      {Date(3.5), VT_I4, S_OK, I4(4)},
      {Date(-1.5), VT_I2, S_OK, I2(-2)},
      {Date(25570.5), VT_R8, S_OK, R8(25570.5)},
      {Date(0.25), VT_CY, S_OK, Cy(2500)},
      {Date(0.1), VT_DECIMAL, S_OK, Dec(1, 1)},
      {Date(0), VT_BOOL, S_OK, Bool(false)},
  };
  for (const auto &c : cases) Check(c, kUsEnglish);
}

// The short date alone when there is no time, the time alone on day 0, and
// both otherwise.
TEST(ChangeTypeDate, ReadsAsUsEnglishText) {
  // Before day 0 the whole part picks the day and the size of the fraction is the time, still
  // counted forward from midnight: -1.25 is 6 AM on 29 December 1899, not 6 PM the day before. The
  // rows that parse text use the same rule in reverse. 1900 was no leap year, so its 29 February
  // is refused where that of 2000 is accepted.
  const Conversion cases[] = {
      {Date(25570.0), VT_BSTR, S_OK, Str(OLESTR("1/2/1970"))},
      {Date(1.0), VT_BSTR, S_OK, Str(OLESTR("12/31/1899"))},
      {Date(0.0), VT_BSTR, S_OK, Str(OLESTR("12:00:00 AM"))},
      {Date(0.25), VT_BSTR, S_OK, Str(OLESTR("6:00:00 AM"))},
      {Date(0.5), VT_BSTR, S_OK, Str(OLESTR("12:00:00 PM"))},
      {Date(25570.75), VT_BSTR, S_OK, Str(OLESTR("1/2/1970 6:00:00 PM"))},
      {Date(36526.0 + 13.5 / 24), VT_BSTR, S_OK, Str(OLESTR("1/1/2000 1:30:00 PM"))},
      {Date(-1.25), VT_BSTR, S_OK, Str(OLESTR("12/29/1899 6:00:00 AM"))},
      {Date(2958465.0), VT_BSTR, S_OK, Str(OLESTR("12/31/9999"))},
      {Date(36585.0), VT_BSTR, S_OK, Str(OLESTR("2/29/2000"))},
      {Str(OLESTR("1/2/1970")), VT_DATE, S_OK, Date(25570.0)},
      {Str(OLESTR(" 1/2/1970 6:00:00 PM ")), VT_DATE, S_OK, Date(25570.75)},
      {Str(OLESTR("12:00:00 PM")), VT_DATE, S_OK, Date(0.5)},
      {Str(OLESTR("13:30")), VT_DATE, S_OK, Date(0.5625)},
      {Str(OLESTR("6 pm")), VT_DATE, S_OK, Date(0.75)},
      {Str(OLESTR("12/29/1899 6:00:00 AM")), VT_DATE, S_OK, Date(-1.25)},
      {Str(OLESTR("2/29/2000")), VT_DATE, S_OK, Date(36585.0)},
      {Str(OLESTR("2/29/1900")), VT_DATE, DISP_E_TYPEMISMATCH},
      {Str(OLESTR("12/32/2000")), VT_DATE, DISP_E_TYPEMISMATCH},
      {Str(OLESTR("25:00")), VT_DATE, DISP_E_TYPEMISMATCH},
      {Str(OLESTR("tomorrow")), VT_DATE, DISP_E_TYPEMISMATCH},
  };
  for (const auto &c : cases) Check(c, kUsEnglish);
}

TEST(ChangeTypeDate, ADateOutsideTheCalendarHasNoText) {
  // The first two values lie just past either end of the calendar, and the last is far too large
  // for any integer day count.
  for (double outside : {2958466.0, -657435.0, 1e300}) {
    SCOPED_TRACE(outside);
    // The date is put into the variant directly as VT_DATE, so the range is first checked when the
    // text is made. The answer there is E_INVALIDARG, whereas converting the same numbers from a
    // real to a date gives DISP_E_OVERFLOW.
    OwnedVariant source(Date(outside));
    OwnedVariant result;
    EXPECT_EQ(VariantChangeTypeEx(result.get(), source.get(), kUsEnglish, 0, VT_BSTR), E_INVALIDARG);
  }
}

}  // namespace
