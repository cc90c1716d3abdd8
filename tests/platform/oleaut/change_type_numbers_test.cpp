// VariantChangeType between numbers and booleans: ranges, rounding and the
// boolean's bits.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "conversion_check.h"

namespace {

// Runs tables of conversions between integers, reals, booleans, EMPTY and NULL through Check,
// which calls VariantChangeTypeEx and compares the answer. A row gives a source, a target type and
// an expected HRESULT, and an expected value where that HRESULT is S_OK; on a failure Check wants
// the destination still VT_EMPTY instead. The tests share no state, as Check builds a new source
// and result for each row. Rows often stand in pairs on both sides of a limit, so that a
// conversion off by one fails one of the two.
constexpr LONGLONG kI8Min = INT64_MIN;
constexpr LONGLONG kI8Max = INT64_MAX;

// The rows pair the last value that fits with the first that does not: 127 becomes an I1, 128
// overflows. UI8 to I8 appears only with kI8Max, which both types hold, because integers of one
// width follow another rule. Lost precision is no failure: an R8 has 53 significant bits, so 2^64
// - 1 becomes 2^64.
TEST(ChangeTypeNumbers, IntegersFitTheirRangeOrOverflow) {
  const Conversion cases[] = {
      {I4(127), VT_I1, S_OK, I1(127)},
      {I4(128), VT_I1, DISP_E_OVERFLOW},
      {I4(-128), VT_I1, S_OK, I1(-128)},
      {I4(-129), VT_I1, DISP_E_OVERFLOW},
      {I4(32767), VT_I2, S_OK, I2(32767)},
      {I4(32768), VT_I2, DISP_E_OVERFLOW},
      {I8(2147483647), VT_I4, S_OK, I4(2147483647)},
      {I8(2147483648LL), VT_I4, DISP_E_OVERFLOW},
      {I8(-2147483648LL), VT_INT, S_OK, Int(-2147483648LL)},
      {I8(-2147483649LL), VT_INT, DISP_E_OVERFLOW},
      {UI8(kI8Max), VT_I8, S_OK, I8(kI8Max)},
      {I4(255), VT_UI1, S_OK, UI1(255)},
      {I4(256), VT_UI1, DISP_E_OVERFLOW},
      {I4(-1), VT_UI1, DISP_E_OVERFLOW},
      {I1(-1), VT_UI2, DISP_E_OVERFLOW},
      {I4(65535), VT_UI2, S_OK, UI2(65535)},
      {I4(65536), VT_UI2, DISP_E_OVERFLOW},
      {I8(4294967295LL), VT_UI4, S_OK, UI4(4294967295u)},
      {I8(4294967296LL), VT_UINT, DISP_E_OVERFLOW},
      {I8(kI8Min), VT_I8, S_OK, I8(kI8Min)},
      {UI8(kUI8Max), VT_UI8, S_OK, UI8(kUI8Max)},
      {UI8(kUI8Max), VT_R8, S_OK, R8(18446744073709551616.0)},
      {I8(kI8Min), VT_R4, S_OK, R4(-9223372036854775808.0)},
  };
  for (const auto &c : cases) Check(c);
}

// Between the signed and the unsigned integer of one width the bits are
// copied, not range-checked.
TEST(ChangeTypeNumbers, IntegersOfOneWidthKeepTheirBits) {
  // The top bit decides the sign after the copy: 2^63 has only that bit set and becomes kI8Min.
  // I4(-1) becomes the largest UI4 here, while the same -1 overflows as a UI1 because the widths
  // differ.
  const Conversion cases[] = {
      {UI1(255), VT_I1, S_OK, I1(-1)},
      {UI2(65535), VT_I2, S_OK, I2(-1)},
      {UI4(4294967295u), VT_I4, S_OK, I4(-1)},
      {I4(-1), VT_UI4, S_OK, UI4(4294967295u)},
      {UI8(ULONGLONG{1} << 63), VT_I8, S_OK, I8(kI8Min)},
      {I8(-1), VT_UI8, S_OK, UI8(kUI8Max)},
  };
  for (const auto &c : cases) Check(c);
}

// Rounding comes before the range check, and a tie goes to the even neighbour. So -0.5 becomes 0
// and fits a UI1 while -0.6 becomes -1 and overflows, and -128.5 becomes -128 and fits an I1 while
// 127.5 becomes 128 and does not.
TEST(ChangeTypeNumbers, RealsRoundHalfToEvenForIntegers) {
  // The last row is 2^64 - 2048, the largest double below 2^64 and so the largest real a UI8 can
  // take.
  const Conversion cases[] = {
      {R8(2.5), VT_I4, S_OK, I4(2)},
      {R8(3.5), VT_I4, S_OK, I4(4)},
      {R8(-2.5), VT_I4, S_OK, I4(-2)},
      {R8(-3.5), VT_I2, S_OK, I2(-4)},
      {R8(2.4999999), VT_I4, S_OK, I4(2)},
      {R8(2.5000001), VT_I8, S_OK, I8(3)},
      {R4(0.5), VT_UI1, S_OK, UI1(0)},
      {R4(1.5), VT_UI1, S_OK, UI1(2)},
      {R8(-0.5), VT_UI1, S_OK, UI1(0)},
      {R8(-0.6), VT_UI1, DISP_E_OVERFLOW},
      {R8(255.4), VT_UI1, S_OK, UI1(255)},
      {R8(255.5), VT_UI1, DISP_E_OVERFLOW},
      {R8(127.5), VT_I1, DISP_E_OVERFLOW},
      {R8(-128.5), VT_I1, S_OK, I1(-128)},
      {R8(2147483647.5), VT_I4, DISP_E_OVERFLOW},
      {R8(9223372036854775808.0), VT_I8, DISP_E_OVERFLOW},
      {R8(18446744073709551616.0), VT_UI8, DISP_E_OVERFLOW},
      {R8(18446744073709549568.0), VT_UI8, S_OK, UI8(18446744073709549568ull)},
  };
  for (const auto &c : cases) Check(c);
}

TEST(ChangeTypeNumbers, EveryRealAnIntegerHoldsConvertsAndNaNOverflows) {
  // Wine refuses reals near either end of the VT_I8 range, and turns NaN
  // into a number.
  const HRESULT nearTheEnds = qxtest::WindowsOrWine(S_OK, DISP_E_OVERFLOW);
  // 9223372036854774784 is 2^63 - 1024, the largest double below 2^63. Check reads the expected
  // value only when the HRESULT is S_OK, so I4(INT32_MAX) counts only where NaN is expected to
  // convert.
  const Conversion cases[] = {
      {R8(-9223372036854775808.0), VT_I8, nearTheEnds, I8(kI8Min)},
      {R8(9223372036854774784.0), VT_I8, nearTheEnds, I8(9223372036854774784LL)},
      {R8(std::numeric_limits<double>::quiet_NaN()), VT_I4, qxtest::WindowsOrWine(DISP_E_OVERFLOW, S_OK),
       I4(INT32_MAX)},
  };
  for (const auto &c : cases) Check(c);
}

// Losing digits is accepted, leaving the range is not: 0.1 becomes the nearest float, but 1e39 is
// past the largest one, about 3.4e38. Widening does not bring the digits back, so R4(0.1) must
// give the double value of 0.1f.
TEST(ChangeTypeNumbers, RealsNarrowOnlyWithinRange) {
  const Conversion cases[] = {
      {R8(0.5), VT_R4, S_OK, R4(0.5)},
      {R8(0.1), VT_R4, S_OK, R4(0.1)},
      {R8(3.4e38), VT_R4, S_OK, R4(3.4e38)},
      {R8(1e39), VT_R4, DISP_E_OVERFLOW},
      {R8(-1e39), VT_R4, DISP_E_OVERFLOW},
      {R4(0.1), VT_R8, S_OK, R8(static_cast<double>(0.1f))},
      {I8(kI8Max), VT_R8, S_OK, R8(9223372036854775808.0)},
  };
  for (const auto &c : cases) Check(c);
}

// Toward VT_BOOL whatever is not zero is true, even 0.1, which would round to 0 as an integer.
// Away from it true counts as -1, and a range check on that -1 would wrongly refuse the unsigned
// targets.
TEST(ChangeTypeNumbers, BooleansAreMinusOneOrZero) {
  const Conversion cases[] = {
      {I4(0), VT_BOOL, S_OK, Bool(false)},
      {I4(2), VT_BOOL, S_OK, Bool(true)},
      {I8(kI8Min), VT_BOOL, S_OK, Bool(true)},
      {UI8(kUI8Max), VT_BOOL, S_OK, Bool(true)},
      {R8(0.1), VT_BOOL, S_OK, Bool(true)},
      {R8(-0.0), VT_BOOL, S_OK, Bool(false)},
      {Bool(true), VT_I1, S_OK, I1(-1)},
      {Bool(true), VT_I2, S_OK, I2(-1)},
      {Bool(true), VT_I4, S_OK, I4(-1)},
      {Bool(true), VT_I8, S_OK, I8(-1)},
      {Bool(true), VT_R8, S_OK, R8(-1)},
      {Bool(false), VT_R4, S_OK, R4(0)},
      // The boolean's bits, not an overflow.
      {Bool(true), VT_UI1, S_OK, UI1(255)},
      {Bool(true), VT_UI2, S_OK, UI2(65535)},
      {Bool(true), VT_UI4, S_OK, UI4(4294967295u)},
      {Bool(true), VT_UINT, S_OK, UInt(4294967295u)},
      {Bool(true), VT_UI8, S_OK, UI8(kUI8Max)},
      {Bool(false), VT_UI1, S_OK, UI1(0)},
  };
  for (const auto &c : cases) Check(c);
}

// EMPTY stands for zero or false, whereas NULL and ERROR have no numeric value and are refused. As
// targets, EMPTY accepts I4(5) by dropping the number, while VT_ERROR refuses it.
TEST(ChangeTypeNumbers, EmptyIsZeroAndNullIsNoNumber) {
  const Conversion cases[] = {
      {Empty(), VT_I4, S_OK, I4(0)},
      {Empty(), VT_UI8, S_OK, UI8(0)},
      {Empty(), VT_R8, S_OK, R8(0)},
      {Empty(), VT_BOOL, S_OK, Bool(false)},
      {Empty(), VT_NULL, S_OK, Null()},
      {Null(), VT_I4, DISP_E_TYPEMISMATCH},
      {Null(), VT_R8, DISP_E_TYPEMISMATCH},
      {Null(), VT_BOOL, DISP_E_TYPEMISMATCH},
      {I4(5), VT_EMPTY, S_OK, Empty()},
      {I4(5), VT_ERROR, DISP_E_TYPEMISMATCH},
      {Error(E_FAIL), VT_I4, DISP_E_TYPEMISMATCH},
  };
  for (const auto &c : cases) Check(c);
}

}  // namespace
