// Invocation through DispInvoke on an object implementing a dual interface:
// every rule runs once by DISPID and once by the name GetIDsOfNames maps.
#include <optional>
#include <vector>

#include "qxcom/variant.h"
#include "qxcom/wstring.h"
#include "qxtest/wine.h"
#include "test_calculator.h"

namespace typelib_test {
namespace {

using qx::com::Variant;

// Automation marks an argument left out on purpose as VT_ERROR carrying DISP_E_PARAMNOTFOUND. The
// position stays filled, so later arguments keep their places, yet the callee sees the parameter
// as omitted.
Variant Missing() {
  Variant v;
  v.vt = VT_ERROR;
  v.scode = DISP_E_PARAMNOTFOUND;
  return v;
}
// The VT_EMPTY this returns doubles as the table's sign that a row has no result to compare.
Variant None() { return Variant(); }
// Gives a VT_I2 argument, so that the Arrange rows can pass a value already of its parameter's
// type and skip coercion.
Variant Short(SHORT number) {
  Variant v;
  v.vt = VT_I2;
  v.iVal = number;
  return v;
}
// Gives a VT_UI1 argument, for the same rows as Short. The coerced Arrange row passes the text
// "200" in its place and expects the same output.
Variant Byte(BYTE number) {
  Variant v;
  v.vt = VT_UI1;
  v.bVal = number;
  return v;
}

// One row of the table. The last two fields have defaults, so a row can end at its result; a row
// that needs wineExpected must also fill argError, because the initialisers go by position.
struct InvokeCase {
  const char *what;
  qx::com::WString member;
  DISPID dispid;
  WORD flags;
  // Run reverses these, since DISPPARAMS wants the last argument first.
  std::vector<Variant> args;                      // in declaration order
  // Each pair holds a parameter position, or DISPID_PROPERTYPUT for the new value of a property,
  // and the value itself. The order here is kept in the call.
  std::vector<std::pair<DISPID, Variant>> named;  // passed before the positional ones
  HRESULT expected;
  // Compared only if the row also expects success.
  Variant result;                               // VT_EMPTY: not checked
  // An index into the array as passed, not into the declaration. For Describe("p", "wide", "s")
  // the array is "s", "wide", "p", so the bad "wide" is 1.
  std::optional<UINT> argError = std::nullopt;  // the argument the failure names
  // Wine's answer where it does not check named arguments against the
  // parameters.
  std::optional<HRESULT> wineExpected = std::nullopt;
};

// The index of the argument a failure names, which Windows documents; Wine
// leaves it as it was (the tests start it at 99).
UINT ExpectedArgError(UINT windows) { return qxtest::WindowsOrWine(windows, 99u); }

// Builds the rows afresh at each call. Expected values count on the object holding 41 before each
// row: Scale by "1.5" gives 61.5 because 41 * 1.5 = 61.5.
std::vector<InvokeCase> Cases() {
  const WORD get = DISPATCH_PROPERTYGET, put = DISPATCH_PROPERTYPUT, call = DISPATCH_METHOD;
  // Named values come first in the array, which settles the error indexes. With "p" positional and
  // the names 2 and 0 given, the array is 1, "q", "p": index 1 is "q", the second value for
  // parameter 0. In the Spread and Overflow rows the arguments 1 to 5 must come back as 12345, so
  // a lost or swapped one changes the number. In the Arrange rows a true boolean prints as -1, the
  // value of VARIANT_TRUE, also when it was coerced from the integer 1.
  return {
      {"property get", OLESTR("Value"), 1, get, {}, {}, S_OK, Variant::Int(41)},
      {"method flags also reach a property get",
       OLESTR("Value"),
       1,
       get | call,
       {},
       {},
       S_OK,
       Variant::Int(41)},
      {"an argument to a property get that takes none",
       OLESTR("Value"),
       1,
       get,
       {Variant::Int(0)},
       {},
       DISP_E_NOTACOLLECTION,
       None()},
      {"property put", OLESTR("Value"), 1, put, {}, {{DISPID_PROPERTYPUT, Variant::Int(9)}}, S_OK, None()},
      {"property put coerces its value",
       OLESTR("Value"),
       1,
       put,
       {},
       {{DISPID_PROPERTYPUT, Variant::Text(OLESTR("12"))}},
       S_OK,
       None()},
      {"property put without DISPID_PROPERTYPUT",
       OLESTR("Value"),
       1,
       put,
       {Variant::Int(9)},
       {},
       DISP_E_PARAMNOTFOUND,
       None()},
      {"property put with another named argument",
       OLESTR("Value"),
       1,
       put,
       {},
       {{0, Variant::Int(9)}},
       DISP_E_PARAMNOTFOUND,
       None()},
      {"VARIANT by value and a BSTR \"5\" for a long",
       OLESTR("Add"),
       2,
       call,
       {Variant::Double(2), Variant::Text(OLESTR("5"))},
       {},
       S_OK,
       Variant::Int(7)},
      {"a BSTR that is no number",
       OLESTR("Add"),
       2,
       call,
       {Variant::Int(1), Variant::Text(OLESTR("five"))},
       {},
       DISP_E_TYPEMISMATCH,
       None(),
       0},
      {"argument error counts from the end",
       OLESTR("Describe"),
       4,
       call,
       {Variant::Text(OLESTR("p")), Variant::Text(OLESTR("wide")), Variant::Text(OLESTR("s"))},
       {},
       DISP_E_TYPEMISMATCH,
       None(),
       1},
      {"too many arguments",
       OLESTR("Add"),
       2,
       call,
       {Variant::Int(1), Variant::Int(2), Variant::Int(3)},
       {},
       DISP_E_BADPARAMCOUNT,
       None()},
      {"a required argument left out",
       OLESTR("Add"),
       2,
       call,
       {Variant::Int(1)},
       {},
       DISP_E_BADPARAMCOUNT,
       None()},
      {"defaults and a missing VARIANT",
       OLESTR("Describe"),
       4,
       call,
       {Variant::Text(OLESTR("a"))},
       {},
       S_OK,
       Variant::Text(OLESTR("a|10|missing"))},
      {"a passed optional argument",
       OLESTR("Describe"),
       4,
       call,
       {Variant::Text(OLESTR("a")), Variant::Int(3), Variant::Text(OLESTR("z"))},
       {},
       S_OK,
       Variant::Text(OLESTR("a|3|z"))},
      {"an explicitly missing argument takes the default",
       OLESTR("Describe"),
       4,
       call,
       {Variant::Text(OLESTR("a")), Missing()},
       {},
       S_OK,
       Variant::Text(OLESTR("a|10|missing"))},
      {"named arguments by parameter position",
       OLESTR("Describe"),
       4,
       call,
       {},
       {{2, Variant::Text(OLESTR("s"))}, {0, Variant::Text(OLESTR("p"))}},
       S_OK,
       Variant::Text(OLESTR("p|10|s"))},
      {"a named argument past the parameters",
       OLESTR("Describe"),
       4,
       call,
       {Variant::Text(OLESTR("p"))},
       {{7, Variant::Int(1)}},
       DISP_E_PARAMNOTFOUND,
       None(),
       0,
       S_OK},
      {"a named argument that a positional one already gave",
       OLESTR("Describe"),
       4,
       call,
       {Variant::Text(OLESTR("p"))},
       {{2, Variant::Int(1)}, {0, Variant::Text(OLESTR("q"))}},
       DISP_E_PARAMNOTFOUND,
       None(),
       1,
       DISP_E_TYPEMISMATCH},
      {"a required argument left out among named ones",
       OLESTR("Describe"),
       4,
       call,
       {},
       {{1, Variant::Int(3)}},
       DISP_E_BADPARAMCOUNT,
       None()},
      {"an enumeration takes a long",
       OLESTR("Paint"),
       6,
       call,
       {Variant::Text(OLESTR("2"))},
       {},
       S_OK,
       Variant::Int(2)},
      {"a double of the derived interface",
       OLESTR("Scale"),
       10,
       call,
       {Variant::Text(OLESTR("1.5"))},
       {},
       S_OK,
       Variant::Double(61.5)},
      {"VARIANTs between integers of every width, each of its parameter's type",
       OLESTR("Arrange"),
       13,
       call,
       {Variant::Text(OLESTR("a")), Short(-2), Variant::Double(2.5), Byte(200), Variant::Bool(true),
        Variant::Int(9)},
       {},
       S_OK,
       Variant::Text(OLESTR("a|-2|2.5|200|-1|9"))},
      {"VARIANTs between integers of every width, coerced",
       OLESTR("Arrange"),
       13,
       call,
       {Variant::Text(OLESTR("a")), Variant::Int(-2), Variant::Double(2.5), Variant::Text(OLESTR("200")),
        Variant::Int(1), Variant::Int(9)},
       {},
       S_OK,
       Variant::Text(OLESTR("a|-2|2.5|200|-1|9"))},
      {"a VARIANT left out takes its default",
       OLESTR("Arrange"),
       13,
       call,
       {Variant::Text(OLESTR("a")), Short(-2), Variant::Double(2.5), Byte(200), Variant::Bool(false)},
       {},
       S_OK,
       Variant::Text(OLESTR("a|-2|2.5|200|0|7"))},
      {"an explicitly missing VARIANT takes its default",
       OLESTR("Arrange"),
       13,
       call,
       {Variant::Text(OLESTR("a")), Short(-2), Variant::Double(2.5), Byte(200), Variant::Bool(false),
        Missing()},
       {},
       S_OK,
       Variant::Text(OLESTR("a|-2|2.5|200|0|7"))},
      {"a VARIANT after as many integers as a call has registers",
       OLESTR("Spread"),
       14,
       call,
       {Variant::Int(1), Variant::Int(2), Variant::Int(3), Variant::Int(4), Variant::Int(5)},
       {},
       S_OK,
       Variant::Int(12345)},
      {"one integer more than a call has registers",
       OLESTR("Overflow"),
       15,
       call,
       {Variant::Int(1), Variant::Int(2), Variant::Int(3), Variant::Int(4), Variant::Int(5)},
       {},
       S_OK,
       Variant::Int(12345)},
      {"a DISPID the interface lacks", OLESTR(""), 999, call, {}, {}, DISP_E_MEMBERNOTFOUND, None()},
      {"a method called as a property put",
       OLESTR("Add"),
       2,
       put,
       {},
       {{DISPID_PROPERTYPUT, Variant::Int(1)}},
       DISP_E_MEMBERNOTFOUND,
       None()},
  };
}

// Fixture that drives a TestCalculator through IDispatch::Invoke. Run turns a table row into a
// call; the single tests use Invoke directly and must therefore give their arguments last first.
// GoogleTest builds a new fixture for each test, so no stored value carries over from one test to
// the next.
class InvokeTest : public ::testing::Test {
 protected:
  // Tests that read the value back, directly or through another member, expect this 41.
  void SetUp() override { object_->value = 41; }

  // The DISPID a caller would use: the constant, or the name looked up.
  DISPID Resolve(const InvokeCase &c, bool byName) {
    // A row without a name uses its DISPID in both passes; the row for 999 depends on this, as
    // there is no name to look up.
    if (!byName || c.member.empty()) return c.dispid;
    // GetIDsOfNames takes an array of non-const strings although it only reads them, hence the
    // cast.
    LPOLESTR name = const_cast<LPOLESTR>(c.member.c_str());
    // Starts as an id that stands for no member, so a lookup that writes nothing does not leave an
    // arbitrary number to be invoked.
    DISPID id = DISPID_UNKNOWN;
    EXPECT_EQ(S_OK, object_->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id)) << c.what;
    return id;
  }

  // Expects args in DISPPARAMS order: values of named arguments first, matching named entry by
  // entry, then the positional ones from last to first. VARIANT has no destructor, so the vectors
  // free nothing they hold; whoever made a string or interface remains responsible for it.
  HRESULT Invoke(DISPID id, WORD flags, std::vector<VARIANT> args, std::vector<DISPID> named, VARIANT *result,
                 EXCEPINFO *exception = nullptr, UINT *argError = nullptr) {
    // The first count covers named and positional arguments together, the second the named ones
    // alone. One positional and one named argument give 2 and 1.
    DISPPARAMS params{args.data(), named.data(), static_cast<UINT>(args.size()),
                      static_cast<UINT>(named.size())};
    return object_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, result, exception, argError);
  }

  // Returns the HRESULT of the call and leaves judging it to the caller. The exception pointer is
  // null here, so rows cannot look at exception details.
  HRESULT Run(const InvokeCase &c, bool byName, Variant *result, UINT *argError) {
    std::vector<VARIANT> args;
    std::vector<DISPID> named;
    // Both vectors grow in step, so named[i] always belongs to args[i]. Adding the positional
    // values earlier would break that pairing.
    for (const auto &[id, value] : c.named) {
      args.push_back(value);
      named.push_back(id);
    }
    // Walks backwards: {"a", 3, "z"} is passed as "z", 3, "a".
    for (auto arg = c.args.rbegin(); arg != c.args.rend(); ++arg) args.push_back(*arg);
    return Invoke(Resolve(c, byName), c.flags, args, named, result->Out(), nullptr, argError);
  }

  // Compares by the expected type. The ASSERT leaves only this function, so after a mismatch the
  // table loop still goes on to its next row.
  static void ExpectSame(const VARIANT &expected, const VARIANT &actual, const char *what) {
    // Must come first: the switch picks a union member by the expected type, and reading it from a
    // VARIANT of another type would compare unrelated bytes.
    ASSERT_EQ(expected.vt, actual.vt) << what;
    switch (expected.vt) {
      case VT_BSTR:
        // Compares the characters, since two equal BSTRs are still two separate allocations with
        // different addresses.
        EXPECT_EQ(Text(expected.bstrVal), Text(actual.bstrVal)) << what;
        break;
      case VT_R8:
        EXPECT_DOUBLE_EQ(expected.dblVal, actual.dblVal) << what;
        break;
      case VT_I4:
        EXPECT_EQ(expected.lVal, actual.lVal) << what;
        break;
      default:
        EXPECT_EQ(expected.llVal, actual.llVal) << what;
    }
  }

  // Has to be declared before object_, whose initialiser already uses it; members are initialised
  // in declaration order.
  ComPtr<ITypeLib> library_ = LoadTestLibrary();
  ComPtr<TestCalculator> object_ =
      qx::com::MakeObject<TestCalculator>(TypeInfoOf(library_.Get(), __uuidof(IScientificCalculator)).Get());
};

// Runs the whole table twice, first by DISPID and then by name, so a failure in the second pass
// alone points to the name lookup.
TEST_F(InvokeTest, FollowsTheAutomationRulesByDispidAndByName) {
  for (bool byName : {false, true}) {
    for (const InvokeCase &c : Cases()) {
      // Property put rows change the value, for instance to 9, and later rows such as Scale need
      // 41 again.
      object_->value = 41;
      Variant result;
      // 99 lies beyond the argument count of any row, so an untouched index cannot be mistaken for
      // a reported one.
      UINT argError = 99;
      EXPECT_EQ(qxtest::WindowsOrWine(c.expected, c.wineExpected), Run(c, byName, &result, &argError))
          << c.what << (byName ? " (by name)" : "");
      // Tests whether the row names an index at all. An index of 0 is a real expectation and is
      // checked too.
      if (c.argError) {
        EXPECT_EQ(ExpectedArgError(*c.argError), argError) << c.what;
      }
      // Goes by the Windows expectation: a row that fails there but succeeds on Wine has no result
      // compared on either.
      if (c.result.vt != VT_EMPTY && SUCCEEDED(c.expected)) ExpectSame(c.result, result, c.what);
    }
  }
}

// Looks at the stored value itself, which the table does not: its put rows check only the HRESULT.
TEST_F(InvokeTest, PropertyPutStoresTheCoercedValue) {
  Variant value = Variant::Text(OLESTR("12"));
  DISPID named = DISPID_PROPERTYPUT;
  ASSERT_EQ(S_OK, Invoke(1, DISPATCH_PROPERTYPUT, {value}, {named}, nullptr));
  EXPECT_EQ(12, object_->value);
  // Without DISPID_PROPERTYPUT the value counts as an ordinary argument and the call is refused.
  // The 12 checked next shows that the refused 3 was not stored.
  ASSERT_EQ(DISP_E_PARAMNOTFOUND, Invoke(1, DISPATCH_PROPERTYPUT, {Variant::Int(3)}, {}, nullptr));
  EXPECT_EQ(12, object_->value);
  ASSERT_EQ(S_OK, Invoke(1, DISPATCH_PROPERTYPUT, {Variant::Int(-5)}, {named}, nullptr));  // already a long
  EXPECT_EQ(-5, object_->value);
}

// The arguments stand last first, so Double(2) is the augend and Int(1) the addend. The augend is
// declared as VARIANT and must keep its VT_R8 rather than be coerced to a long; the sum is 2 + 1 =
// 3.
TEST_F(InvokeTest, VariantArgumentArrivesAsPassed) {
  Variant result;
  ASSERT_EQ(S_OK, Invoke(2, DISPATCH_METHOD, {Variant::Int(1), Variant::Double(2)}, {}, result.Out()));
  EXPECT_EQ(VT_R8, object_->lastAugendType);
  EXPECT_EQ(3, result.lVal);
}

// Member 3 doubles a long in place. A VT_BYREF argument lends it the caller's own storage, so 21
// becomes 42 there.
TEST_F(InvokeTest, ByrefLongIsWrittenBackToTheCaller) {
  LONG number = 21;
  VARIANT byref;
  byref.vt = VT_I4 | VT_BYREF;
  byref.plVal = &number;
  ASSERT_EQ(S_OK, Invoke(3, DISPATCH_METHOD, {byref}, {}, nullptr));
  EXPECT_EQ(42, number);

  Variant byValue = Variant::Int(5);  // the member works on a copy
  ASSERT_EQ(S_OK, Invoke(3, DISPATCH_METHOD, {byValue}, {}, nullptr));
  EXPECT_EQ(5, byValue.lVal);

  SHORT shortNumber = 4;  // storage of another type cannot take a long
  VARIANT shortRef;
  shortRef.vt = VT_I2 | VT_BYREF;
  shortRef.piVal = &shortNumber;
  UINT argError = 99;
  EXPECT_EQ(DISP_E_TYPEMISMATCH, Invoke(3, DISPATCH_METHOD, {shortRef}, {}, nullptr, nullptr, &argError));
  EXPECT_EQ(ExpectedArgError(0), argError);
  // The refusal must come before anything is written: a long stored through this pointer would run
  // past the two bytes of the SHORT.
  EXPECT_EQ(4, shortNumber);
}

// The callee allocates the string and the caller owns it afterwards, which is why the test frees
// it. The storage starts as null because an out parameter's old content is not released by the
// callee.
TEST_F(InvokeTest, OutParameterFillsTheCallersStorage) {
  BSTR label = nullptr;
  VARIANT byref;
  byref.vt = VT_BSTR | VT_BYREF;
  byref.pbstrVal = &label;
  ASSERT_EQ(S_OK, Invoke(7, DISPATCH_METHOD, {byref}, {}, nullptr));
  EXPECT_EQ(OLESTR("calculator"), Text(label));
  SysFreeString(label);
}

// Wine writes what the callee gave back over the argument.
TEST_F(InvokeTest, OutParameterPassedByValueLeavesTheArgumentAlone) {
  Variant byValue = Variant::Text(OLESTR("kept"));
  ASSERT_EQ(S_OK, Invoke(7, DISPATCH_METHOD, {byValue}, {}, nullptr));
  EXPECT_EQ(qxtest::WindowsOrWine<qx::com::WString>(OLESTR("kept"), OLESTR("calculator")),
            Text(byValue.bstrVal));
}

// The addend is a plain long, so the pointer has to be followed first. It stands first in the
// array and is thus the last parameter: 1 + 8 = 9.
TEST_F(InvokeTest, ByrefArgumentIsReadForAValueParameter) {
  LONG addend = 8;
  VARIANT byref;
  byref.vt = VT_I4 | VT_BYREF;
  byref.plVal = &addend;
  Variant result;
  ASSERT_EQ(S_OK, Invoke(2, DISPATCH_METHOD, {byref, Variant::Int(1)}, {}, result.Out()));
  EXPECT_EQ(9, result.lVal);
}

// A failure HRESULT of the member does not come back directly: Invoke returns DISP_E_EXCEPTION,
// with the member's own code in scode and the texts from the thread's error info.
TEST_F(InvokeTest, FailingMemberBecomesAnExceptionWithTheThreadErrorInfo) {
  EXCEPINFO exception{};
  ASSERT_EQ(DISP_E_EXCEPTION, Invoke(5, DISPATCH_METHOD, {Variant::Int(1)}, {}, nullptr, &exception));
  EXPECT_EQ(kCalculatorFailure, exception.scode);
  EXPECT_EQ(OLESTR("Calculator"), Text(exception.bstrSource));
  EXPECT_EQ(OLESTR("Division by zero"), Text(exception.bstrDescription));
  EXPECT_EQ(OLESTR("calculator.hlp"), Text(exception.bstrHelpFile));
  EXPECT_EQ(12u, exception.dwHelpContext);
  // The strings in an EXCEPINFO belong to the caller of Invoke.
  for (BSTR text : {exception.bstrSource, exception.bstrDescription, exception.bstrHelpFile})
    SysFreeString(text);
  ComPtr<IErrorInfo> left;
  // S_FALSE means the thread has no error object left, so a later failure cannot pick up this
  // one's texts.
  EXPECT_EQ(S_FALSE, GetErrorInfo(0, left.GetAddressOf()));  // taken over by the exception
}

// With argument 0 the failure carries no error info, in contrast to argument 1 above. The code
// still arrives in scode, while the texts stay null.
TEST_F(InvokeTest, FailingMemberWithoutErrorInfoStillRaisesItsFailure) {
  EXCEPINFO exception{};
  ASSERT_EQ(DISP_E_EXCEPTION, Invoke(5, DISPATCH_METHOD, {Variant::Int(0)}, {}, nullptr, &exception));
  EXPECT_EQ(kCalculatorFailure, exception.scode);
  EXPECT_EQ(nullptr, exception.bstrSource);
  EXPECT_EQ(nullptr, exception.bstrDescription);
}

TEST_F(InvokeTest, TheExceptionIsWrittenWhole) {
  EXCEPINFO exception{};
  // An address that is no BSTR: passing it to SysFreeString would be invalid, so the test only
  // compares it and frees nothing at the end.
  const auto stale = reinterpret_cast<BSTR>(1);  // overwritten, not freed
  exception.bstrSource = stale;
  ASSERT_EQ(DISP_E_EXCEPTION, Invoke(5, DISPATCH_METHOD, {Variant::Int(0)}, {}, nullptr, &exception));
  // Wine writes the failure code alone and leaves the rest as it was.
  EXPECT_EQ(qxtest::WindowsOrWine<BSTR>(nullptr, stale), exception.bstrSource);
}

// Passes an interface both ways: member 11 hands out the object's own IDispatch, and member 12
// accepts it and answers the 41 set in SetUp.
TEST_F(InvokeTest, InterfaceResultsAndArguments) {
  Variant twin;
  ASSERT_EQ(S_OK, Invoke(11, DISPATCH_PROPERTYGET, {}, {}, twin.Out()));
  ASSERT_EQ(VT_DISPATCH, twin.vt);
  // The cast selects the IDispatch base of the object; its address is the one a VT_DISPATCH result
  // carries.
  EXPECT_EQ(static_cast<IDispatch *>(object_.Get()), twin.pdispVal);

  Variant adopted;
  ASSERT_EQ(S_OK, Invoke(12, DISPATCH_METHOD, {twin}, {}, adopted.Out()));
  EXPECT_EQ(41, adopted.lVal);
  UINT argError = 99;
  // A number cannot be coerced to an interface pointer, so the only argument, index 0, is named as
  // the culprit.
  EXPECT_EQ(DISP_E_TYPEMISMATCH,
            Invoke(12, DISPATCH_METHOD, {Variant::Int(3)}, {}, adopted.Out(), nullptr, &argError));
  EXPECT_EQ(ExpectedArgError(0), argError);
}

// A null result pointer is how a caller says it does not want the value. Nobody outside can then
// release it, so the invocation has to.
TEST_F(InvokeTest, ResultsNobodyAsksForAreFreed) {
  // The string result and the interface result would leak here otherwise.
  EXPECT_EQ(S_OK, Invoke(4, DISPATCH_METHOD, {Variant::Text(OLESTR("x"))}, {}, nullptr));
  EXPECT_EQ(S_OK, Invoke(11, DISPATCH_PROPERTYGET, {}, {}, nullptr));
}

// Calls ITypeInfo::Invoke directly, without the object's IDispatch in between.
TEST_F(InvokeTest, InterfaceHalfInvokesTheSameMembers) {
  ComPtr<ITypeInfo> vtable =
      InterfaceHalfOf(TypeInfoOf(library_.Get(), __uuidof(IScientificCalculator)).Get());
  Variant result;
  DISPPARAMS none{};
  // The instance is passed as an untyped pointer and called through the vtable the type info
  // describes. It therefore has to be the IScientificCalculator pointer exactly; the cast makes
  // the adjustment that a void pointer would lose.
  ASSERT_EQ(S_OK, vtable->Invoke(static_cast<IScientificCalculator *>(object_.Get()), 1, DISPATCH_PROPERTYGET,
                                 &none, result.Out(), nullptr, nullptr));
  EXPECT_EQ(41, result.lVal);
}

}  // namespace
}  // namespace typelib_test
