/*
 * Drives a loaded page for the engine tests, through IDispatch as a script would and through mouse
 * input as a user would. Load or LoadText must come first, since the other page methods go through
 * page_, and a second load replaces the page. Get, Put and Call all pass through CallByName and
 * record a test failure, without stopping, when the answer is not S_OK.
 */
#include "engine_test.h"

namespace qx::host::engine::testing {

HRESULT CallByName(IDispatch *object, const WString &name, WORD flags, std::vector<Variant> args,
                   Variant *result, UINT *argumentError) {
  LPOLESTR names[] = {const_cast<LPOLESTR>(name.c_str())};
  DISPID id = 0;
  // On an unknown name Invoke is not reached and argumentError is left untouched.
  if (const HRESULT hr = object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id); FAILED(hr))
    return hr;
  // DISPPARAMS holds arguments last first, so a call with x and y passes y and then x.
  std::vector<Variant> reversed(args.rbegin(), args.rend());
  DISPID put = DISPID_PROPERTYPUT;
  // A put must name its value DISPID_PROPERTYPUT; other calls pass no named argument.
  const bool isPut = flags == DISPATCH_PROPERTYPUT;
  DISPPARAMS params{reversed.empty() ? nullptr : reversed.data(), isPut ? &put : nullptr,
                    static_cast<UINT>(reversed.size()), isPut ? 1u : 0u};
  Variant ignored;
  UINT error = 0;
  const HRESULT hr = object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params,
                                    result ? result->Out() : ignored.Out(), nullptr, &error);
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
  // VARIANT_ALPHABOOL turns booleans into True and False instead of -1 and 0.
  if (FAILED(VariantChangeType(&text, &value, VARIANT_ALPHABOOL, VT_BSTR))) return u"<no text>";
  return WString(text.bstrVal, SysStringLen(text.bstrVal));
}

ComPtr<IDispatch> ObjectOf(const Variant &value) {
  // A variant of another type gives null, which tests use to check for no object.
  return value.vt == VT_DISPATCH ? value.pdispVal : nullptr;
}

Page &EngineTest::Load(const std::string &file, Flavour flavour) {
  options_.flavour = flavour;
  // The engine ends with this function, while the page lives on in page_.
  builtin::BuiltinEngine engine;
  page_ = engine.LoadFile(std::string(QX_ENGINE_PAGES) + "/" + file, options_);
  return *page_;
}

Page &EngineTest::LoadText(std::string_view html) {
  builtin::BuiltinEngine engine;
  page_ = engine.LoadHtml(html, options_);
  return *page_;
}

ComPtr<IDispatch> EngineTest::Element(const WString &id) {
  ComPtr<IDispatch> document = page_->Document();
  return ObjectOf(Call(document.Get(), u"getElementById", {Variant::Text(id.c_str())}));
}

ElementId EngineTest::IdOf(const WString &id) {
  const ComPtr<IDispatch> wanted = Element(id);
  for (const ElementEntry &entry : page_->Elements())
    if (entry.object == wanted) return entry.id;
  ADD_FAILURE() << "no element with that id";
  return kNoElement;
}

Point EngineTest::CentreOf(const WString &id) {
  const Rect box = BoxOf(id);
  return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

// Leaves the click's delayed effects pending; ClickAt waits for them with Settle.
void EngineTest::Press(Point at) {
  MouseInput input;
  input.at = at;
  page_->Click(input);
}

void EngineTest::ClickAt(Point at, Modifiers modifiers) {
  MouseInput input;
  input.at = at;
  input.modifiers = modifiers;
  page_->Click(input);
  Settle();
}

}  // namespace qx::host::engine::testing
