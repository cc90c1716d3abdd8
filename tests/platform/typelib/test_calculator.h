// An object implementing the dual interface IScientificCalculator, whose
// IDispatch is DispGetIDsOfNames and DispInvoke over the type info of the
// test library: what every automation object built on a type library does.
#pragma once
#include <initializer_list>
#include <string>

#include "qxcom/object.h"
#include "typelib_fixture.h"
#include "qxcom/wstring.h"

namespace typelib_test {

// A call by DISPID enters at Invoke, goes to DispInvoke with the type info, and comes back into
// one of the vtable methods below, such as Add. Those methods build their results so that an
// argument that arrives in the wrong place or type shows in the answer. The two public fields let
// a test set the state beforehand and see afterwards what arrived. The type info given to the
// constructor must describe IScientificCalculator, since it decides which slot is called and with
// which arguments.
constexpr HRESULT kCalculatorFailure = MAKE_HRESULT(1, FACILITY_ITF, 0x201);

class TestCalculator
    : public qx::com::ComObject<qx::com::MultiThreaded,
                                qx::com::Chain<IScientificCalculator, ICalculator, IDispatch>> {
 public:
  explicit TestCalculator(ITypeInfo *info) : info_(info) {}

  LONG value = 0;
  VARTYPE lastAugendType = VT_EMPTY;  // what Add received in its VARIANT

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override {
    *count = 1;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID, ITypeInfo **info) override {
    if (index != 0) return DISP_E_BADINDEX;
    return info_.CopyTo(info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR *names, UINT count, LCID, DISPID *ids) override {
    return DispGetIDsOfNames(info_.Get(), names, count, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS *params, VARIANT *result,
                                   EXCEPINFO *exception, UINT *argError) override {
    // DispInvoke takes the instance as an untyped pointer and calls through its vtable, so the
    // cast must pick the interface that info_ describes; the address of another base could lead to
    // other slots.
    return DispInvoke(static_cast<IScientificCalculator *>(this), info_.Get(), id, flags, params, result,
                      exception, argError);
  }

  HRESULT STDMETHODCALLTYPE get_Value(LONG *out) override {
    *out = value;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_Value(LONG in) override {
    value = in;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Add(VARIANT augend, LONG addend, LONG *sum) override {
    // Noted before the conversion, so the type is known even when the conversion fails.
    lastAugendType = augend.vt;
    VARIANT number;
    // VariantChangeType clears its destination before writing to it, so the variant needs a valid
    // type first.
    VariantInit(&number);
    // An augend that is the string "4" with addend 3 gives 7. When the conversion fails, its own
    // error is returned and sum stays unwritten. A VT_I4 owns no memory, so number needs no
    // VariantClear.
    const HRESULT hr = VariantChangeType(&number, &augend, 0, VT_I4);
    if (FAILED(hr)) return hr;
    *sum = number.lVal + addend;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Twice(LONG *number) override {
    *number *= 2;
    return S_OK;
  }
  // Joins the arguments with bars: prefix "x", width 10 and no suffix give "x|10|missing". The
  // caller frees the string.
  HRESULT STDMETHODCALLTYPE Describe(BSTR prefix, LONG width, VARIANT suffix, BSTR *text) override {
    qx::com::WString out = Text(prefix) + OLESTR("|") + Number(width) + OLESTR("|");
    // An optional VARIANT that the caller left out arrives as this error value, not as VT_EMPTY.
    if (suffix.vt == VT_ERROR && suffix.scode == DISP_E_PARAMNOTFOUND)
      out += OLESTR("missing");
    else if (suffix.vt == VT_BSTR)
      out += Text(suffix.bstrVal);
    else
      out += OLESTR("other");
    *text = SysAllocStringLen(out.data(), static_cast<UINT>(out.size()));
    return S_OK;
  }
  // Fails on each call with 0x80040201; a nonzero argument sets an error object first, so that
  // both kinds of failure can be asked for.
  HRESULT STDMETHODCALLTYPE Fail(LONG withErrorInfo) override {
    if (withErrorInfo) SetCalculatorError();
    return kCalculatorFailure;
  }
  HRESULT STDMETHODCALLTYPE Paint(Colour colour, LONG *painted) override {
    *painted = colour;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Label(BSTR *label) override {
    *label = SysAllocString(OLESTR("calculator"));  // [out]: whatever was there is not ours to free
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Scale(DOUBLE factor, DOUBLE *scaled) override {
    *scaled = value * factor;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_Twin(ICalculator **twin) override {
    *twin = this;
    // The caller receives a reference of its own and has to release it.
    AddRef();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Adopt(ICalculator *other, LONG *adopted) override {
    return other->get_Value(adopted);
  }
  // Narrow arguments stand between VARIANTs, so one read at the wrong offset or width changes the
  // text. With "a", 2, "b", 3, VARIANT_TRUE and "c" the result is "a|2|b|3|-1|c", as VARIANT_TRUE
  // is -1.
  HRESULT STDMETHODCALLTYPE Arrange(VARIANT first, SHORT number, VARIANT second, BYTE octet,
                                    VARIANT_BOOL flag, VARIANT third, BSTR *order) override {
    const qx::com::WString text = TextOf(first) + OLESTR("|") + Number(number) + OLESTR("|") +
                                  TextOf(second) + OLESTR("|") + Number(octet) + OLESTR("|") + Number(flag) +
                                  OLESTR("|") + TextOf(third);
    *order = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return S_OK;
  }
  // The arguments as the digits of a number, so that each one's place shows.
  HRESULT STDMETHODCALLTYPE Spread(LONG a, LONG b, LONG c, LONG d, VARIANT e, LONG *digits) override {
    *digits = Digits({a, b, c, d, e.vt == VT_I4 ? e.lVal : -1});
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_Fail(LONG *failures) override {
    *failures = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Overflow(LONG a, LONG b, LONG c, LONG d, LONG e, LONG *digits) override {
    *digits = Digits({a, b, c, d, e});
    return S_OK;
  }

 private:
  static qx::com::WString Number(LONG n) {
    qx::com::WString text;
    for (char c : std::to_string(n)) text += static_cast<WCHAR>(c);
    return text;
  }
  // The arguments 1, 2, 3, 4, 5 give 12345. Each place can be read off only while the arguments
  // are single digits; a last argument of -1 turns 12340 into 12339.
  static LONG Digits(std::initializer_list<LONG> args) {
    LONG number = 0;
    for (LONG arg : args) number = number * 10 + arg;
    return number;
  }
  // Gives "?" for a value that has no text form, so a bad argument shows in the result instead of
  // ending the call.
  static qx::com::WString TextOf(const VARIANT &value) {
    VARIANT text;
    VariantInit(&text);
    if (FAILED(VariantChangeType(&text, &value, 0, VT_BSTR))) return OLESTR("?");
    // Copied first, because VariantClear frees the string.
    const qx::com::WString copy = Text(text.bstrVal);
    VariantClear(&text);
    return copy;
  }
  // Returns void because the ASSERT macros leave the function with a plain return. SetErrorInfo
  // places the object for the calling thread, so this must run on the thread that returns the
  // failure.
  static void SetCalculatorError() {
    ComPtr<ICreateErrorInfo> create;
    ASSERT_EQ(S_OK, CreateErrorInfo(create.GetAddressOf()));
    create->SetSource(const_cast<LPOLESTR>(OLESTR("Calculator")));
    create->SetDescription(const_cast<LPOLESTR>(OLESTR("Division by zero")));
    create->SetHelpFile(const_cast<LPOLESTR>(OLESTR("calculator.hlp")));
    create->SetHelpContext(12);
    ComPtr<IErrorInfo> info = create.Query<IErrorInfo>();
    ASSERT_EQ(S_OK, SetErrorInfo(0, info.Get()));
  }

  ComPtr<ITypeInfo> info_;
};

}  // namespace typelib_test
