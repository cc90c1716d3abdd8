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

}  // namespace
}  // namespace typelib_test
