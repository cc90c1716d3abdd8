/*
 * Calls an object's members by name through IDispatch and unpacks what they return. Get, Put and
 * Call all go through CallByName and record any result but S_OK as a failure without stopping the
 * test. TextOf and ObjectOf then turn a returned Variant into a string or an object.
 */
#include "dispatch_calls.h"

#include <gtest/gtest.h>

namespace qx::host::engine::testing {

HRESULT CallByName(IDispatch *object, const WString &name, WORD flags, std::vector<Variant> args,
                   Variant *result, UINT *argumentError) {
  LPOLESTR names[] = {const_cast<LPOLESTR>(name.c_str())};
  DISPID id = 0;
  // A failed lookup returns before argumentError is written, so the caller's value stays as it
  // was.
  if (const HRESULT hr = object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id); FAILED(hr))
    return hr;
  std::vector<Variant> reversed(args.rbegin(), args.rend());
  // A property put must mark its new value with this id. The mark applies to the first reversed
  // entry, so the value has to be last in args.
  DISPID put = DISPID_PROPERTYPUT;
  const bool isPut = flags == DISPATCH_PROPERTYPUT;
  DISPPARAMS params{reversed.empty() ? nullptr : reversed.data(), isPut ? &put : nullptr,
                    static_cast<UINT>(reversed.size()), isPut ? 1u : 0u};
  Variant ignored;
  UINT error = 0;
  const HRESULT hr = object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params,
                                    result ? result->Out() : ignored.Out(), nullptr, &error);
  // The index counts in the reversed array: of three arguments, 0 means the last.
  if (argumentError) *argumentError = error;
  return hr;
}

Variant Get(IDispatch *object, const WString &name) {
  Variant value;
  EXPECT_EQ(S_OK, CallByName(object, name, DISPATCH_PROPERTYGET, {}, &value));
  return value;
}

void Put(IDispatch *object, const WString &name, const Variant &value) {
  EXPECT_EQ(S_OK, CallByName(object, name, DISPATCH_PROPERTYPUT, {value}, nullptr));
}

Variant Call(IDispatch *object, const WString &name, std::vector<Variant> args) {
  Variant value;
  EXPECT_EQ(S_OK, CallByName(object, name, DISPATCH_METHOD, std::move(args), &value));
  return value;
}

WString TextOf(const Variant &value) {
  Variant text;
  // With VARIANT_ALPHABOOL a boolean reads "True" or "False" instead of a number.
  if (FAILED(VariantChangeType(&text, &value, VARIANT_ALPHABOOL, VT_BSTR))) return u"<no text>";
  return WString(text.bstrVal, SysStringLen(text.bstrVal));
}

ComPtr<IDispatch> ObjectOf(const Variant &value) {
  return value.vt == VT_DISPATCH ? value.pdispVal : nullptr;
}

}  // namespace qx::host::engine::testing
