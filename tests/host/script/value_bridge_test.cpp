// Values crossing between scripts and test objects: each automation type
// into a script and back out, what cannot cross (a clear failure, no
// crash), and script objects handed to a test object as dispatch objects.
#include <duktape.h>
#include <gtest/gtest.h>

#include <cmath>

#include "host/script/runtime.h"
#include "host/script/script_object_dispatch.h"
#include "host/script/value_bridge.h"
#include "qxcom/bstr.h"

namespace qx::host::script {
namespace {

using qx::com::Variant;

// Gives each test its own script heap with the runtime installed. Eval takes a value into the
// script and FromScript brings one out.
class Bridge : public ::testing::Test {
 protected:
  Bridge() : context_(duk_create_heap_default()) { InstallRuntime(context_, runtime_); }
  ~Bridge() override {
    // The link is cut before the heap goes, because a dispatch object made from a script value can
    // outlive the heap; with no context in the link it answers RPC_E_DISCONNECTED.
    runtime_.link->context = nullptr;
    duk_destroy_heap(context_);
  }

  // Pushes the value as `value` and answers what the expression makes of it.
  std::string Eval(const VARIANT &value, const char *expression) {
    // On success one value lies on the script stack, and storing it as a global takes it off
    // again. On failure nothing was pushed, so returning early leaves the stack level.
    auto failure = PushValue(context_, value, "value");
    EXPECT_FALSE(failure) << *failure;
    if (failure) return "";
    duk_put_global_string(context_, "value");
    // This evaluation is unprotected: an expression that throws ends in Duktape's fatal error
    // handler, not in a test failure.
    duk_eval_string(context_, expression);
    // The text belongs to the value on the stack, so it is copied before the pop.
    std::string text = duk_safe_to_string(context_, -1);
    duk_pop(context_);
    return text;
  }
  // A caller that passes `failure` gets the outcome to check itself, and an empty optional there
  // means success. Without it, any failure to convert fails the test.
  Variant FromScript(const char *expression, std::optional<std::string> *failure = nullptr) {
    duk_eval_string(context_, expression);
    Variant out;
    auto why = ToValue(context_, -1, out);
    duk_pop(context_);
    if (failure)
      *failure = why;
    else
      EXPECT_FALSE(why) << *why;
    return out;
  }

  Runtime runtime_;
  duk_context *context_;
};

// Sets all 64 bits of the value and lets the type decide how many are read: 200 as VT_UI1 is the
// low byte, and -1 as VT_UI8 is 2^64-1.
Variant Typed(VARTYPE type, LONGLONG bits) {
  Variant v;
  v.vt = type;
  v.llVal = bits;
  return v;
}

TEST_F(Bridge, AutomationValuesIntoAScript) {
  // Four letters and a space make five UTF-16 units and the emoji two more, hence length 7 and the
  // high surrogate d83d at index 5.
  const Variant text = Variant::Text(OLESTR("K\u00e4se \U0001F600"));
  SAFEARRAY *array = SafeArrayCreateVector(VT_I4, 0, 3);
  for (LONG i = 0; i < 3; ++i) {
    LONG element = 10 * (i + 1);
    ASSERT_EQ(SafeArrayPutElement(array, &i, &element), S_OK);
  }
  Variant list;
  list.vt = VT_ARRAY | VT_I4;
  list.parray = array;
  // A by-reference value holds only this variable's address, so the variable must live as long as
  // the value is used.
  LONG referenced = 42;
  Variant byReference;
  byReference.vt = VT_I4 | VT_BYREF;
  byReference.plVal = &referenced;
  Variant missing;
  // This error code is how automation marks an optional argument the caller left out. It arrives
  // as undefined, whereas VT_NULL arrives as null.
  missing.vt = VT_ERROR;
  missing.scode = DISP_E_PARAMNOTFOUND;
  Variant nothing;
  nothing.vt = VT_NULL;
  // 2^53: up to here a double, the script's number type, holds every whole number exactly.
  Variant big = Typed(VT_I8, 9007199254740992LL);

  struct Case {
    const char *name;
    // A reference member set in a braced list keeps a temporary such as Variant() alive as long as
    // the array, so the loop below may still read it.
    const VARIANT &value;
    const char *expression;
    const char *expected;
  } cases[] = {
      {"empty is undefined", Variant(), "typeof value", "undefined"},
      {"null is null", nothing, "value === null", "true"},
      {"Boolean", Variant::Bool(true), "value === true", "true"},
      {"32-bit integer", Variant::Int(-7), "value", "-7"},
      {"unsigned byte", Typed(VT_UI1, 200), "value", "200"},
      {"double", Variant::Double(2.5), "value", "2.5"},
      {"64-bit at 2^53", big, "value", "9007199254740992"},
      {"text counts UTF-16 units", text, "value.length + ':' + value.charCodeAt(5).toString(16)", "7:d83d"},
      {"array of integers", list, "value.length + ':' + value.join(',')", "3:10,20,30"},
      {"value by reference", byReference, "value + 1", "43"},
      {"left-out parameter", missing, "typeof value", "undefined"},
  };
  for (const auto &c : cases) EXPECT_EQ(Eval(c.value, c.expression), c.expected) << c.name;
}

TEST_F(Bridge, ScriptValuesOutOfAScript) {
  EXPECT_EQ(FromScript("undefined").vt, VT_EMPTY);
  EXPECT_EQ(FromScript("null").vt, VT_NULL);
  const Variant yes = FromScript("1 < 2");
  EXPECT_EQ(yes.vt, VT_BOOL);
  EXPECT_EQ(yes.boolVal, VARIANT_TRUE);
  // 2^31-1 is the largest number that still comes out as VT_I4; one more and it becomes a double.
  const Variant whole = FromScript("2147483647");
  EXPECT_EQ(whole.vt, VT_I4);
  EXPECT_EQ(whole.lVal, 2147483647);
  EXPECT_EQ(FromScript("2147483648").vt, VT_R8) << "past the 32-bit range";
  EXPECT_EQ(FromScript("-0").vt, VT_R8) << "negative zero keeps its sign";
  EXPECT_TRUE(std::isnan(FromScript("NaN").dblVal));
  // The doubled backslashes leave the escapes to the script's parser, which joins the two
  // surrogates into one character.
  const Variant text = FromScript("'a\\u00e9\\ud83d\\ude00'");
  ASSERT_EQ(text.vt, VT_BSTR);
  EXPECT_EQ(qx::com::WString(text.bstrVal, SysStringLen(text.bstrVal)), OLESTR("a\u00e9\U0001F600"));
}

// A date crosses as the same wall-clock time, whatever the time zone.
TEST_F(Bridge, DatesCrossAsScriptDates) {
  Variant date;
  date.vt = VT_DATE;
  const char *const shown =
      "(value instanceof Date) + ' ' + value.getFullYear() + '-' + (value.getMonth() + 1) + '-' +"
      " value.getDate() + ' ' + value.getHours() + ':' + value.getMinutes() + ':' + value.getSeconds()";
  const struct {
    // Days since 30 December 1899, with the time of day as the fraction. Before that day the
    // fraction still counts forward from midnight: -1.25 is one day back, then a quarter day on,
    // so 29 December at 6:00.
    double date;
    const char *expected;
  } into[] = {
      {25570.75, "true 1970-1-2 18:0:0"}, {-1.25, "true 1899-12-29 6:0:0"},
      {0.5, "true 1899-12-30 12:0:0"},    {2958465.0, "true 9999-12-31 0:0:0"},
      {-657434.0, "true 100-1-1 0:0:0"},
  };
  for (const auto &c : into) {
    date.date = c.date;
    EXPECT_EQ(Eval(date, shown), c.expected) << c.date;
  }

  const struct {
    const char *expression;
    double date;
  } outOf[] = {
      {"new Date(1970, 0, 2, 18, 0, 0)", 25570.75},
      {"new Date(1899, 11, 29, 6, 0, 0)", -1.25},
      {"new Date(2000, 0, 1, 12, 0, 0, 500)", 36526.5 + 0.5 / 86400},
  };
  for (const auto &c : outOf) {
    const Variant out = FromScript(c.expression);
    EXPECT_EQ(out.vt, VT_DATE) << c.expression;
    // Half a second is no exact fraction of a day in binary, so the comparison allows for rounding
    // in the last places.
    EXPECT_DOUBLE_EQ(out.date, c.date) << c.expression;
  }
  const Variant back = FromScript("(function () { var d = new Date(2021, 5, 30, 23, 59, 58); return d; })()");
  EXPECT_EQ(Eval(back, shown), "true 2021-6-30 23:59:58") << "there and back";
}

TEST_F(Bridge, WhatCannotCrossIsAFailureNotACrash) {
  Variant record;  // a record with no record info: nothing to clear
  record.vt = VT_RECORD;
  V_RECORD(&record) = nullptr;
  V_RECORDINFO(&record) = nullptr;
  SAFEARRAYBOUND bounds[2] = {{2, 0}, {2, 0}};
  Variant square;
  square.vt = VT_ARRAY | VT_I4;
  square.parray = SafeArrayCreate(VT_I4, 2, bounds);
  Variant decimals;
  decimals.vt = VT_ARRAY | VT_DECIMAL;
  decimals.parray = SafeArrayCreateVector(VT_DECIMAL, 0, 2);
  // 2^64-1 has no exact double, so it is refused rather than rounded.
  Variant huge = Typed(VT_UI8, -1);
  Variant strange = Typed(0x7FF, 0);
  Variant farFuture;
  farFuture.vt = VT_DATE;
  // Past 2958465, which is 31 December 9999, the last day that crosses in the date test.
  farFuture.date = 3e6;
  Variant unknownObject;
  unknownObject.vt = VT_UNKNOWN;
  unknownObject.punkVal = nullptr;
  for (const VARIANT *value :
       {static_cast<const VARIANT *>(&record), static_cast<const VARIANT *>(&square),
        static_cast<const VARIANT *>(&decimals), static_cast<const VARIANT *>(&huge),
        static_cast<const VARIANT *>(&strange), static_cast<const VARIANT *>(&farFuture)}) {
    const duk_idx_t top = duk_get_top(context_);
    auto failure = PushValue(context_, *value, "value");
    EXPECT_TRUE(failure && !failure->empty()) << "type " << value->vt;
    EXPECT_EQ(duk_get_top(context_), top) << "nothing is left on the stack";
  }
  EXPECT_EQ(Eval(unknownObject, "value === null"), "true") << "an empty object is null";

  // The last date is valid in a script but lies some 92 million days before 1970, far below the
  // year 100 where automation dates begin.
  for (const char *expression :
       {"Symbol('s')", "new Uint8Array(2)", "Duktape.Pointer ? Duktape.Pointer('x') : Symbol()",
        "new Date(NaN)", "new Date(-8e15)"}) {
    std::optional<std::string> failure;
    const Variant out = FromScript(expression, &failure);
    EXPECT_TRUE(failure && !failure->empty()) << expression;
    EXPECT_EQ(out.vt, VT_EMPTY) << expression;
  }
}

// A script array handed over reads as "length" and "0" to "n-1", as a test
// object reads a list of items; once the heap is gone it is disconnected.
TEST_F(Bridge, ScriptArrayAsADispatchObject) {
  // FromScript has already popped the array, so from here on the dispatch object alone keeps it
  // within reach.
  Variant array = FromScript("['apple', 3, {name: 'x'}]");
  ASSERT_EQ(array.vt, VT_DISPATCH);
  IDispatch *object = array.pdispVal;
  // Reads a property in the two steps of a late-bound caller. The name lookup's own error is
  // returned, so an unknown name can be told from a read that failed.
  auto read = [&](const OLECHAR *name, Variant &value) {
    qx::com::WString text(name);
    LPOLESTR names[] = {text.data()};
    DISPID id = 0;
    HRESULT hr = object->GetIDsOfNames(IID_NULL, names, 1, 0, &id);
    if (FAILED(hr)) return hr;
    DISPPARAMS none{};
    return object->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, value.Out(), nullptr, nullptr);
  };
  Variant value;
  ASSERT_EQ(read(OLESTR("length"), value), S_OK);
  EXPECT_EQ(value.vt, VT_I4);
  EXPECT_EQ(value.lVal, 3);
  ASSERT_EQ(read(OLESTR("0"), value), S_OK);
  EXPECT_EQ(qx::com::WString(value.bstrVal), OLESTR("apple"));
  ASSERT_EQ(read(OLESTR("2"), value), S_OK);
  EXPECT_EQ(value.vt, VT_DISPATCH) << "an element object is a dispatch object too";
  EXPECT_EQ(read(OLESTR("3"), value), DISP_E_UNKNOWNNAME);

  // Back into the script it is the same script object.
  ASSERT_FALSE(PushValue(context_, array, "value"));
  duk_put_global_string(context_, "back");
  duk_eval_string(context_, "back[0] + back.length");
  EXPECT_STREQ(duk_get_string(context_, -1), "apple3");
  duk_pop(context_);

  // Stands in for the end of the heap, which itself stays intact. The context is put back
  // afterwards, before `array` and `value` are released at the end of the test.
  runtime_.link->context = nullptr;
  EXPECT_EQ(read(OLESTR("length"), value), RPC_E_DISCONNECTED);
  runtime_.link->context = context_;
}

}  // namespace
}  // namespace qx::host::script
