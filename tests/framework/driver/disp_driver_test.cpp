/*
 * Checks the driver that reads, writes and calls members of an automation object through
 * IDispatch, with a scripted element standing in for the object. A test adds members to the
 * element, works on them through a driver, and then checks the value returned, the calls the
 * element recorded or the failure thrown. Adding a member returns its DISPID, which the driver
 * accepts directly; given a name, the driver must first look the DISPID up. BadResultOf catches
 * the driver's exception so that a test can examine its result code and its details.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "framework/driver/disp_driver.h"
#include "framework/errors/invoke_exception.h"
#include "qxtest/failure_of.h"
#include "qxtest/wine.h"
#include "qxtest/scripted_element.h"

namespace qxOpenAppHook::testing {
namespace {

using qx::com::ComPtr;
using qx::com::Variant;
using qx::com::WString;

// Each call of Driver() builds a new driver on the same element. What one step leaves for the next
// is therefore kept in the element, not in a driver.
class DispDriverTest : public ::testing::Test {
 protected:
  ScriptedElement &Element() { return *element_.Get(); }
  CqxDispDriver Driver() { return CqxDispDriver(element_->AsDispatch()); }

  ComPtr<ScriptedElement> MakeElement() { return qx::com::MakeObject<ScriptedElement>(); }

  // GoogleTest creates a new fixture object for every test, so members added here do not reach
  // another test.
  ComPtr<ScriptedElement> element_ = MakeElement();
};

// The bad-result failure a call throws, or nothing.
auto BadResultOf(const std::function<void()> &call) { return FailureOf<CqxBadHRInvokeException>(call); }

// An object is turned into text by reading its "OleValue" member, whether the variant holds the
// object or a reference to it. Null objects and empty variants give empty text instead of a
// failure, and a number is converted, so 42 reads as "42".
TEST_F(DispDriverTest, TextOfAnObjectIsItsOleValue) {
  auto inner = MakeElement();
  inner->Add(OLESTR("OleValue"), Variant::Text(OLESTR("Blue")));
  IDispatch *innerDispatch = inner->AsDispatch();
  // The variant stores the address of innerDispatch, not the pointer itself, so that local must
  // stay in scope while the cases are read.
  VARIANT byReference{};
  byReference.vt = VT_DISPATCH | VT_BYREF;
  byReference.ppdispVal = &innerDispatch;
  // A by-reference variant does not own the string it points to. This BSTR is therefore freed by
  // hand, and only after the loop has made its last read.
  BSTR referencedText = SysAllocString(OLESTR("by reference"));
  VARIANT textByReference{};
  textByReference.vt = VT_BSTR | VT_BYREF;
  textByReference.pbstrVal = &referencedText;

  struct Case {
    const char *name;
    Variant value;
    const OLECHAR *text;
  } cases[] = {
      {"object", Variant::Dispatch(innerDispatch), OLESTR("Blue")},
      {"object by reference", Variant(byReference), OLESTR("Blue")},
      {"empty object", Variant::Dispatch(nullptr), OLESTR("")},
      {"text by reference", Variant(textByReference), OLESTR("by reference")},
      {"number", Variant::Int(42), OLESTR("42")},
      {"nothing", Variant(), OLESTR("")},
  };
  for (const Case &c : cases) {
    const DISPID id = Element().Add(OLESTR("value"), c.value);
    EXPECT_EQ(Driver().GetString(id), c.text) << c.name;
  }
  SysFreeString(referencedText);
}

// VT_NULL differs from the empty variant: it has no conversion to text, so the read throws instead
// of returning an empty string.
TEST_F(DispDriverTest, TextThatCannotBeConvertedIsABadResult) {
  Variant null;
  null.vt = VT_NULL;
  Element().Add(OLESTR("value"), null);
  auto failure = BadResultOf([&] { Driver().GetString(OLESTR("value")); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->Result(), DISP_E_TYPEMISMATCH);
  // The member name follows the closing parenthesis of the system text, so this search finds the
  // name without depending on how the system words the error.
  EXPECT_NE(failure->Details().find(OLESTR(") value")), WString::npos);
}

// The element returns itself as its own "OleValue", so following the values would go on forever.
// The driver has to give up with E_UNEXPECTED before the stack or the time runs out.
TEST_F(DispDriverTest, AnOleValueThatNeverEndsIsAFailureNotACrash) {
  const DISPID id = Element().AddItself(OLESTR("OleValue"));
  auto failure = BadResultOf([&] { Driver().GetString(id); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->Result(), E_UNEXPECTED);
}

// Three outcomes are kept apart: a value that is no object throws E_INVALIDARG, a null object
// gives an unbound driver without throwing, and a real object gives a driver bound to that same
// pointer.
TEST_F(DispDriverTest, ObjectPropertyMustHoldAnObject) {
  const DISPID number = Element().Add(OLESTR("selectedIndex"), Variant::Int(2));
  auto failure = BadResultOf([&] { Driver().GetObjectProperty(number); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->Result(), E_INVALIDARG);

  const DISPID nothing = Element().Add(OLESTR("form"), Variant::Dispatch(nullptr));
  EXPECT_FALSE(Driver().GetObjectProperty(nothing).IsBound());

  auto options = MakeElement();
  options->Add(OLESTR("length"), Variant::Int(3));
  Element().Add(OLESTR("options"), Variant::Dispatch(options->AsDispatch()));
  CqxDispDriver list = Driver().GetObjectProperty(OLESTR("options"));
  EXPECT_EQ(list.Get(), options->AsDispatch());
  EXPECT_EQ(list.GetInt(OLESTR("length")), 3);
}

// FindDispId reports an unknown name by returning false, while GetDispId throws and puts the name
// in the details. For a known name both give the same DISPID.
TEST_F(DispDriverTest, UnknownNameIsFoundFalseOrThrownWithTheName) {
  DISPID id = 7;
  EXPECT_FALSE(Driver().FindDispId(OLESTR("noSuchMember"), &id));
  auto failure = BadResultOf([&] { Driver().GetDispId(OLESTR("noSuchMember")); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->Result(), DISP_E_UNKNOWNNAME);
  EXPECT_NE(failure->Details().find(OLESTR("noSuchMember")), WString::npos);

  const DISPID known = Element().Add(OLESTR("value"), Variant());
  EXPECT_TRUE(Driver().FindDispId(OLESTR("value"), &id));
  EXPECT_EQ(id, known);
  EXPECT_EQ(Driver().GetDispId(OLESTR("value")), known);
}

// The first lookup goes through the element's own names and raises OwnLookups to 1. Once an alias
// exists, the element offers a separate lookup interface, and the count staying at 1 shows that
// the driver no longer asks the element itself.
TEST_F(DispDriverTest, NameLookupInterfaceIsPreferredWhenTheObjectHasIt) {
  const DISPID own = Element().Add(OLESTR("value"), Variant::Int(5));
  EXPECT_EQ(Driver().GetDispId(OLESTR("value")), own);
  EXPECT_EQ(Element().OwnLookups(), 1);

  Element().AddLookupAlias(OLESTR("aliasOfValue"), own);
  EXPECT_EQ(Driver().GetInt(OLESTR("aliasOfValue")), 5);
  DISPID id = 0;
  // There is no fallback: "value" is still a member of the element, but the lookup interface knows
  // only the alias, so the name is not found.
  EXPECT_FALSE(Driver().FindDispId(OLESTR("value"), &id)) << "the object's own names are no longer asked";
  EXPECT_EQ(Element().OwnLookups(), 1);
}

// With no object to ask, even FindDispId throws here instead of returning false. The expected
// result is the plain Win32 code, not one wrapped by HRESULT_FROM_WIN32.
TEST_F(DispDriverTest, UnboundDriverFailsEveryOperationWithInvalidState) {
  const CqxDispDriver unbound;
  EXPECT_FALSE(unbound.IsBound());
  DISPID id = 0;
  const std::function<void()> operations[] = {
      [&] { unbound.GetDispId(OLESTR("value")); },
      [&] { unbound.FindDispId(OLESTR("value"), &id); },
      [&] { unbound.GetProperty(1); },
      [&] { unbound.GetObjectProperty(1); },
      [&] { unbound.GetString(1); },
      [&] { unbound.GetInt(1); },
      [&] { unbound.GetBool(1); },
      [&] { unbound.PutProperty(1, Variant::Int(1)); },
      [&] { unbound.PutString(1, OLESTR("x")); },
      [&] { unbound.PutInt(1, 1); },
      [&] { unbound.CallMethod(1); },
      [&] { unbound.CallMethod(1, Variant::Int(1)); },
      [&] { unbound.CallMethod(1, Variant::Int(1), Variant::Int(2)); },
      [&] { unbound.GetString(OLESTR("value")); },
  };
  for (const auto &operation : operations) {
    auto failure = BadResultOf(operation);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Result(), ERROR_INVALID_STATE);
  }
}

TEST_F(DispDriverTest, ConstructionTakesOnlyDispatchObjects) {
  EXPECT_TRUE(CqxDispDriver(static_cast<IUnknown *>(Element().AsDispatch())).IsBound());
  // An error info object is a handy COM object that does not implement IDispatch.
  ComPtr<ICreateErrorInfo> notDispatch;
  ASSERT_EQ(CreateErrorInfo(notDispatch.ReleaseAndGetAddressOf()), S_OK);
  for (IUnknown *object : {static_cast<IUnknown *>(notDispatch.Get()), static_cast<IUnknown *>(nullptr)}) {
    // The braces matter: with parentheses the statement would declare a new variable named object
    // instead of constructing a driver from the pointer.
    auto failure = BadResultOf([&] { CqxDispDriver{object}; });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Result(), ERROR_INVALID_STATE);
  }

  // A variant holding a null object is accepted and leaves the driver unbound, unlike the null
  // IUnknown pointer above, which throws. A variant of another type, such as an integer, is
  // refused with E_INVALIDARG.
  IDispatch *dispatch = Element().AsDispatch();
  VARIANT byReference{};
  byReference.vt = VT_DISPATCH | VT_BYREF;
  byReference.ppdispVal = &dispatch;
  EXPECT_EQ(CqxDispDriver(byReference).Get(), dispatch);
  EXPECT_FALSE(CqxDispDriver(Variant::Dispatch(nullptr)).IsBound());
  auto failure = BadResultOf([] { CqxDispDriver{static_cast<const VARIANT &>(Variant::Int(1))}; });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->Result(), E_INVALIDARG);
}

// Seven driver operations are made first and their records examined afterwards, so the indexes
// below follow the order of these statements. Adding or moving an operation shifts them.
TEST_F(DispDriverTest, CallsUseTheAutomationConventions) {
  const DISPID index = Element().Add(OLESTR("selectedIndex"), Variant::Int(0));
  const DISPID add = Element().Add(OLESTR("add"), Variant::Text(OLESTR("added")));
  const DISPID open = Element().Add(OLESTR("open"), Variant::Bool(true));

  Driver().PutInt(OLESTR("selectedIndex"), 4);
  EXPECT_EQ(Driver().GetInt(index), 4);
  // The text is sent unconverted, as calls[2] shows, and the following GetInt turns the stored "2"
  // into the number 2.
  Driver().PutString(index, OLESTR("2"));
  EXPECT_EQ(Driver().GetInt(index), 2);
  EXPECT_TRUE(Driver().GetBool(open));
  Variant result = Driver().CallMethod(add, Variant::Text(OLESTR("first")), Variant::Int(2));
  EXPECT_EQ(WString(result.bstrVal), OLESTR("added"));
  Driver().CallMethod(OLESTR("add"));

  const auto &calls = Element().Calls();
  // Two of the seven operations use a name, yet there are seven records, so name lookups are not
  // counted as calls.
  ASSERT_EQ(calls.size(), 7u);
  EXPECT_EQ(calls[0].flags, DISPATCH_PROPERTYPUT);
  // IDispatch requires the new value of a property put to be passed as an argument named
  // DISPID_PROPERTYPUT; a method call passes no named arguments.
  EXPECT_EQ(calls[0].named, std::vector<DISPID>{DISPID_PROPERTYPUT});
  EXPECT_EQ(calls[0].arguments[0].lVal, 4);
  EXPECT_EQ(calls[2].arguments[0].vt, VT_BSTR);
  EXPECT_EQ(calls[3].flags, DISPATCH_PROPERTYGET);
  EXPECT_TRUE(calls[3].arguments.empty());
  EXPECT_EQ(calls[5].flags, DISPATCH_METHOD);
  ASSERT_EQ(calls[5].arguments.size(), 2u);
  EXPECT_EQ(calls[5].arguments[0].lVal, 2) << "the last argument comes first";
  EXPECT_EQ(WString(calls[5].arguments[1].bstrVal), OLESTR("first"));
  EXPECT_TRUE(calls[5].named.empty());
  EXPECT_TRUE(calls[6].arguments.empty());
}

TEST_F(DispDriverTest, FailedCallCarriesItsResultMemberAndExceptionRecord) {
  // Wine has no system text for DISP_E_EXCEPTION.
  const WString exceptionText = qxtest::WindowsOrWine(OLESTR("(Exception occurred.)"), OLESTR("()"));
  // The code given here does not come back as the result. Invoke returns DISP_E_EXCEPTION,
  // 0x80020009, and the particulars travel in the exception record.
  const DISPID click = Element().AddFailing(OLESTR("click"), E_ACCESSDENIED, OLESTR("Element is gone"));
  auto byName = BadResultOf([&] { Driver().CallMethod(OLESTR("click")); });
  ASSERT_TRUE(byName);
  EXPECT_EQ(byName->Result(), DISP_E_EXCEPTION);
  EXPECT_EQ(byName->Message(), OLESTR("An error occurred."));
  EXPECT_TRUE(byName->Details().ends_with(OLESTR(" 0x80020009 ") + exceptionText +
                                          OLESTR(" click\nPage 0\nElement is gone")))
      << "the technical line names the member; the record adds source, code and description";

  // Called by number, the driver has no name to show, so the place of the member stays empty and a
  // space comes directly before the line break.
  auto byId = BadResultOf([&] { Driver().CallMethod(click); });
  ASSERT_TRUE(byId);
  EXPECT_TRUE(byId->Details().ends_with(OLESTR(" 0x80020009 ") + exceptionText +
                                        OLESTR(" \nPage 0\nElement is gone")));

  // The call itself succeeds here; it is the conversion of the returned text to a number that
  // fails, and that result is reported instead.
  auto conversion = BadResultOf([&] {
    Element().Add(OLESTR("text"), Variant::Text(OLESTR("not a number")));
    Driver().GetInt(OLESTR("text"));
  });
  ASSERT_TRUE(conversion);
  EXPECT_EQ(conversion->Result(), DISP_E_TYPEMISMATCH);
}

// The number in the technical line leads to the one place that failed.
TEST_F(DispDriverTest, EachFailureSiteShowsItsOwnLocationNumber) {
  // One failing member serves many cases, because the number depends on the driver operation that
  // met the failure: GetProperty shows 2204, GetString 2207 and PutInt 2215 for the same member.
  const DISPID failing = Element().AddFailing(OLESTR("broken"), E_ACCESSDENIED, OLESTR("gone"));
  const DISPID number = Element().Add(OLESTR("count"), Variant::Int(2));
  const DISPID text = Element().Add(OLESTR("label"), Variant::Text(OLESTR("not a number")));
  Variant null;
  null.vt = VT_NULL;
  const DISPID nothing = Element().Add(OLESTR("nothing"), null);
  const DISPID loop = Element().AddItself(OLESTR("OleValue"));
  // A reference to a reference to a value, which no copy follows.
  Variant inner = Variant::Int(1);
  // The chain runs from twice to once to inner by address, so these locals must outlive the calls
  // in the table.
  VARIANT once{};
  once.vt = VT_VARIANT | VT_BYREF;
  once.pvarVal = &inner;
  VARIANT twice{};
  twice.vt = VT_VARIANT | VT_BYREF;
  twice.pvarVal = &once;
  const DISPID nested = Element().Add(OLESTR("nested"), Variant(twice));
  ComPtr<ICreateErrorInfo> notDispatch;
  ASSERT_EQ(CreateErrorInfo(notDispatch.ReleaseAndGetAddressOf()), S_OK);

  // Steps within one operation have numbers of their own too. GetString shows 2207 when the call
  // fails, 2208 when the value has no text, 2210 for a loop and 2218 for the nested reference. The
  // number 2209 is covered in string_store_test.cpp, as it needs an allocation to fail.
  const struct {
    int location;
    std::function<void()> call;
  } cases[] = {
      {2201, [&] { CqxDispDriver{static_cast<IUnknown *>(notDispatch.Get())}; }},
      {2202, [] { CqxDispDriver{static_cast<const VARIANT &>(Variant::Int(1))}; }},
      {2203, [&] { Driver().GetDispId(OLESTR("noSuchMember")); }},
      {2204, [&] { Driver().GetProperty(failing); }},
      {2205, [&] { Driver().GetObjectProperty(failing); }},
      {2206, [&] { Driver().GetObjectProperty(number); }},
      {2207, [&] { Driver().GetString(failing); }},
      {2208, [&] { Driver().GetString(nothing); }},
      {2210, [&] { Driver().GetString(loop); }},
      {2211, [&] { Driver().GetInt(failing); }},
      {2212, [&] { Driver().GetBool(failing); }},
      {2213, [&] { Driver().PutProperty(failing, Variant::Int(1)); }},
      {2214, [&] { Driver().PutString(failing, OLESTR("x")); }},
      {2215, [&] { Driver().PutInt(failing, 1); }},
      {2216, [&] { Driver().CallMethod(failing); }},
      {2217, [] { CqxDispDriver().GetProperty(1); }},
      {2218, [&] { Driver().GetString(nested); }},
      {2219, [&] { Driver().GetInt(text); }},
      {2220, [&] { Driver().GetBool(text); }},
  };
  for (const auto &c : cases) {
    auto failure = BadResultOf(c.call);
    ASSERT_TRUE(failure) << c.location;
    EXPECT_EQ(LocationShown(failure->Details()), c.location);
  }
}

// An object's "OleValue" may be an object in turn, up to a chain of 16; a
// longer one is taken for a loop.
TEST_F(DispDriverTest, AnOleValueChainEndsAfterSixteenObjects) {
  // These are the two sides of the limit: 16 objects must still give the text, and 17 must fail.
  for (const int length : {16, 17}) {
    SCOPED_TRACE(length);
    std::vector<ComPtr<ScriptedElement>> chain;
    for (int i = 0; i < length; ++i) chain.push_back(MakeElement());
    chain.back()->Add(OLESTR("OleValue"), Variant::Text(OLESTR("end")));
    // Links each object to the next and leaves the last one alone, since it already holds the
    // text. With 16 objects that makes 15 links, and the sixteenth "OleValue" read gives "end".
    for (int i = 0; i + 1 < length; ++i)
      chain[i]->Add(OLESTR("OleValue"), Variant::Dispatch(chain[i + 1]->AsDispatch()));
    const DISPID value = Element().Add(OLESTR("value"), Variant::Dispatch(chain.front()->AsDispatch()));
    // The text is compared inside the call, so with 17 objects the exception comes first and the
    // comparison is not reached.
    auto failure = BadResultOf([&] { EXPECT_EQ(Driver().GetString(value), OLESTR("end")); });
    EXPECT_EQ(failure.has_value(), length > 16);
  }
}

}  // namespace
}  // namespace qxOpenAppHook::testing
