// The VarXxxFromYyy functions of currencies, dates and decimals answer what
// VariantChangeTypeEx answers for their pair of types, and the date text
// functions keep the date or the time alone when asked.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "qxtest/wine.h"
#include "test_values.h"

namespace {

// Calls the typed conversion functions one by one and checks the HRESULT and the value each gives.
// Into wraps a lambda that writes a plain T into a function that writes a VARIANT, so results of
// many types fit one table of Call rows and are compared through Describe; expected is read only
// where hr is S_OK. Decimal and Currency build the arguments that cannot be written as plain
// numbers. Functions that write text have a separate table, since their result is a BSTR the test
// must free.
struct Call {
  const char *name;
  std::function<HRESULT(VARIANT *)> call;  // writes its result as a variant
  HRESULT hr;
  Value expected = {};
};

// T must be the type that vt stores in a variant, as nothing checks one against the other: the
// bytes are copied as they are and vt only labels them. After a failure out is left untouched. The
// lambda keeps its own copy of call, so it can be stored in a table and run later.
template <typename T>
std::function<HRESULT(VARIANT *)> Into(VARTYPE vt, std::function<HRESULT(T *)> call) {
  return [vt, call](VARIANT *out) {
    T value{};
    const HRESULT hr = call(&value);
    if (SUCCEEDED(hr)) {
      if constexpr (std::is_same_v<T, DECIMAL>) {
        out->decVal = value;
      } else {
        static_assert(sizeof(T) <= sizeof(LONGLONG));
        // The members of the union start at one address, so the copy also sets lVal, bVal or date,
        // whichever vt selects. The size check keeps it within the eight bytes of llVal.
        std::memcpy(&out->llVal, &value, sizeof value);
      }
      // Must come after the value: a DECIMAL covers the whole VARIANT, and its reserved word lies
      // over vt, so the assignment to decVal overwrites the type.
      V_VT(out) = vt;
    }
    return hr;
  };
}

// The value must be a decimal, as decVal is read without a look at the type. A DECIMAL holds no
// pointers, so the copy stays valid after v is cleared.
DECIMAL Decimal(const Value &value) {
  OwnedVariant v(value);
  return v->decVal;
}

// The argument is the scaled integer itself, so 2.5 is passed as 25000.
CY Currency(LONGLONG tenThousandths) {
  CY cy;
  cy.int64 = tenThousandths;
  return cy;
}

// Rows that parse text name their locale, because the order of day and month depends on it: in US
// English 1/2/1970 is January 2, day 25570.
TEST(ExactConversionFunctions, AnswerAsVariantChangeTypeExDoes) {
  // Not const: mingw-w64 declares the decimal arguments without const.
  DECIMAL twoAndAHalf = Decimal(Dec(25, 1));
  // Its only use is to lie beyond the range of an I8, so that VarI8FromDec must overflow.
  DECIMAL big = Decimal(WideDec(1, 0));
  // The currency and the decimal 2.5 are ties and give the even 2 as integers. The double nearest
  // to 0.00025 lies slightly above it, so it is no tie and gives 3 ten-thousandths. 3e6 is past
  // the last date, 12/31/9999, which is day 2958465.
  const Call calls[] = {
      {"VarCyFromI4", Into<CY>(VT_CY, [](CY *o) { return VarCyFromI4(3, o); }), S_OK, Cy(30000)},
      {"VarCyFromR8", Into<CY>(VT_CY, [](CY *o) { return VarCyFromR8(0.00025, o); }), S_OK, Cy(3)},
      {"VarCyFromI8", Into<CY>(VT_CY, [](CY *o) { return VarCyFromI8(-922337203685477LL, o); }),
       DISP_E_OVERFLOW},
      {"VarCyFromUI8", Into<CY>(VT_CY, [](CY *o) { return VarCyFromUI8(~0ull, o); }), DISP_E_OVERFLOW},
      {"VarCyFromBool", Into<CY>(VT_CY, [](CY *o) { return VarCyFromBool(VARIANT_TRUE, o); }), S_OK,
       Cy(-10000)},
      {"VarCyFromDec", Into<CY>(VT_CY, [&](CY *o) { return VarCyFromDec(&twoAndAHalf, o); }), S_OK,
       Cy(25000)},
      {"VarCyFromDate", Into<CY>(VT_CY, [](CY *o) { return VarCyFromDate(0.5, o); }), S_OK, Cy(5000)},
      {"VarCyFromStr", Into<CY>(VT_CY, [](CY *o) { return VarCyFromStr(OLESTR("1.5"), kUsEnglish, 0, o); }),
       S_OK, Cy(15000)},
      {"VarI4FromCy", Into<LONG>(VT_I4, [](LONG *o) { return VarI4FromCy(Currency(25000), o); }), S_OK,
       I4(2)},
      {"VarUI1FromCy", Into<BYTE>(VT_UI1, [](BYTE *o) { return VarUI1FromCy(Currency(-10000), o); }),
       DISP_E_OVERFLOW},
      {"VarR8FromCy", Into<DOUBLE>(VT_R8, [](DOUBLE *o) { return VarR8FromCy(Currency(15000), o); }), S_OK,
       R8(1.5)},
      {"VarDateFromI1", Into<DATE>(VT_DATE, [](DATE *o) { return VarDateFromI1(1, o); }), S_OK, Date(1.0)},
      {"VarDateFromR8", Into<DATE>(VT_DATE, [](DATE *o) { return VarDateFromR8(3e6, o); }), DISP_E_OVERFLOW},
      {"VarDateFromStr",
       Into<DATE>(VT_DATE, [](DATE *o) { return VarDateFromStr(OLESTR("1/2/1970"), kUsEnglish, 0, o); }),
       S_OK, Date(25570.0)},
      {"VarI1FromDate", Into<CHAR>(VT_I1, [](CHAR *o) { return VarI1FromDate(1.0, o); }), S_OK, I1(1)},
      {"VarBoolFromDate",
       Into<VARIANT_BOOL>(VT_BOOL, [](VARIANT_BOOL *o) { return VarBoolFromDate(0.5, o); }), S_OK,
       Bool(true)},
      {"VarDecFromI8", Into<DECIMAL>(VT_DECIMAL, [](DECIMAL *o) { return VarDecFromI8(-7, o); }), S_OK,
       Dec(-7)},
      {"VarDecFromR4", Into<DECIMAL>(VT_DECIMAL, [](DECIMAL *o) { return VarDecFromR4(0.1f, o); }), S_OK,
       Dec(1, 1)},
      {"VarDecFromCy", Into<DECIMAL>(VT_DECIMAL, [](DECIMAL *o) { return VarDecFromCy(Currency(12345), o); }),
       S_OK, Dec(12345, 4)},
      {"VarDecFromStr",
       Into<DECIMAL>(VT_DECIMAL, [](DECIMAL *o) { return VarDecFromStr(OLESTR("-0.5"), kUsEnglish, 0, o); }),
       S_OK, Dec(-5, 1)},
      {"VarI4FromDec", Into<LONG>(VT_I4, [&](LONG *o) { return VarI4FromDec(&twoAndAHalf, o); }), S_OK,
       I4(2)},
      {"VarI8FromDec", Into<LONG64>(VT_I8, [&](LONG64 *o) { return VarI8FromDec(&big, o); }),
       DISP_E_OVERFLOW},
      {"VarUI8FromDec", Into<ULONG64>(VT_UI8, [&](ULONG64 *o) { return VarUI8FromDec(&twoAndAHalf, o); }),
       S_OK, UI8(2)},
  };
  for (const auto &c : calls) {
    SCOPED_TRACE(c.name);
    OwnedVariant result;
    EXPECT_EQ(c.call(result.get()), c.hr);
    if (c.hr == S_OK) {
      EXPECT_EQ(Describe(*result), Describe(c.expected));
    }
  }
}

TEST(ExactConversionFunctions, WriteTextAsVariantChangeTypeExDoes) {
  // This is -0.50 with a scale of 2; the expected -0.5 shows that the trailing zero is dropped.
  DECIMAL half = Decimal(Dec(-50, 2));
  // The whole part of a date counts days from 12/30/1899 and the fraction is the time of day, so
  // 25570.75 is 6 PM on 1/2/1970, and each flag leaves one of the two halves.
  const struct {
    const char *name;
    std::function<HRESULT(BSTR *)> call;
    const OLECHAR *text;
    const OLECHAR *wineText = nullptr;  // where Wine writes another
  } calls[] = {
      {"VarBstrFromCy", [](BSTR *o) { return VarBstrFromCy(Currency(15000), kUsEnglish, 0, o); },
       OLESTR("1.5")},
      {"VarBstrFromDec", [&](BSTR *o) { return VarBstrFromDec(&half, kUsEnglish, 0, o); }, OLESTR("-0.5")},
      {"VarBstrFromDate", [](BSTR *o) { return VarBstrFromDate(25570.0, kUsEnglish, 0, o); },
       OLESTR("1/2/1970")},
      {"VarBstrFromDate, the time only",
       [](BSTR *o) { return VarBstrFromDate(25570.75, kUsEnglish, VAR_TIMEVALUEONLY, o); },
       OLESTR("6:00:00 PM")},
      {"VarBstrFromDate, the date only",
       [](BSTR *o) { return VarBstrFromDate(25570.75, kUsEnglish, VAR_DATEVALUEONLY, o); },
       OLESTR("1/2/1970")},
      {"VarBstrFromDate, midnight of day 0 as a date",
       [](BSTR *o) { return VarBstrFromDate(0.0, kUsEnglish, VAR_DATEVALUEONLY, o); }, OLESTR("12/30/1899"),
       // Wine takes day 0 for the time alone, on top of the date alone, and
       // so writes neither.
       OLESTR("")},
  };
  for (const auto &c : calls) {
    SCOPED_TRACE(c.name);
    BSTR text = nullptr;
    // The function allocates the text and the caller owns it, hence the SysFreeString at the end
    // of each round.
    ASSERT_EQ(c.call(&text), S_OK);
    // The pointer is tested and not the text, so an empty wineText still counts as Wine's answer,
    // while a row without one expects the same text on both.
    const OLECHAR *expected = qxtest::RunningUnderWine() && c.wineText ? c.wineText : c.text;
    EXPECT_EQ(Printable(TextOf(text)), Printable(OleString(expected)));
    SysFreeString(text);
  }
}

}  // namespace
