// DispGetParam: one argument of a call by its position, coerced.
#include "qxcom/variant.h"
#include "typelib_fixture.h"

namespace typelib_test {
namespace {

using qx::com::Variant;

TEST(DispGetParam, ReadsPositionalAndNamedArgumentsCoerced) {
  // A call f(first, second, third = "7" by name): rgvarg holds the named one
  // first, then the positional ones last first.
  const Variant third = Variant::Text(OLESTR("7")), second = Variant::Text(OLESTR("second")),
                first = Variant::Int(1);
  VARIANT args[] = {third, second, first};
  DISPID named[] = {2};
  DISPPARAMS params{args, named, 3, 1};
  struct {
    UINT position;
    VARTYPE type;
    HRESULT expected;
    LONG number;
    UINT argError;
  } cases[] = {
      {0, VT_I4, S_OK, 1, 99},
      {2, VT_I4, S_OK, 7, 99},
      {1, VT_I4, DISP_E_TYPEMISMATCH, 0, 1},
      {3, VT_I4, DISP_E_PARAMNOTFOUND, 0, 99},
  };
  for (const auto &c : cases) {
    Variant value;
    UINT argError = 99;
    EXPECT_EQ(c.expected, DispGetParam(&params, c.position, c.type, value.Out(), &argError)) << c.position;
    EXPECT_EQ(c.argError, argError) << c.position;
    if (SUCCEEDED(c.expected)) {
      EXPECT_EQ(c.number, value.lVal) << c.position;
    }
  }
  Variant text;
  ASSERT_EQ(S_OK, DispGetParam(&params, 1, VT_BSTR, text.Out(), nullptr));
  EXPECT_EQ(OLESTR("second"), Text(text.bstrVal));
}

// The position is looked up before the other arguments are checked; once it
// is found, a failure names the argument's index in rgvarg.
TEST(DispGetParam, LooksUpThePositionFirstAndNamesTheArgumentThatFails) {
  const Variant text = Variant::Text(OLESTR("not a number")), number = Variant::Int(5);
  VARIANT args[] = {text, number};  // number is position 0, text position 1
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  DISPPARAMS two{args, nullptr, 2, 0};
  DISPPARAMS noValues{nullptr, nullptr, 2, 0};
  Variant value;
  const struct {
    const char *name;
    DISPPARAMS *params;
    UINT position;
    VARIANT *result;
    HRESULT expected;
    UINT argError;
  } cases[] = {
      {"no arguments and no result", &none, 0, nullptr, DISP_E_PARAMNOTFOUND, 99},
      {"beyond the arguments, no result", &two, 2, nullptr, DISP_E_PARAMNOTFOUND, 99},
      {"found, but no result", &two, 0, nullptr, E_INVALIDARG, 1},
      {"found, but no values", &noValues, 1, value.Out(), E_INVALIDARG, 0},
      {"found, but no number", &two, 1, value.Out(), DISP_E_TYPEMISMATCH, 0},
      {"found and converted", &two, 0, value.Out(), S_OK, 99},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    UINT argError = 99;
    EXPECT_EQ(c.expected, DispGetParam(c.params, c.position, VT_I2, c.result, &argError));
    EXPECT_EQ(c.argError, argError);
  }
}

}  // namespace
}  // namespace typelib_test
