/*
 * Loads a page file into the built-in engine, shows it as nodes below the process node, and lets
 * tests find elements by id, click them, and read or call members of native objects by name. Show
 * must run first, since the lookups and clicks go through the page and nodes it creates.
 */
#include "web_page_test.h"

#include <oleauto.h>

#include "host/webnodes/dispatch_read.h"

namespace qx::host::testing {

using qx::com::Variant;
using qx::com::WString;

webnodes::PageNodes &WebPageTest::Show(webnodes::PageNodesSetup setup, const char *file) {
  page_ = engine::builtin::BuiltinEngine().LoadFile(std::string(QX_WEB_PAGES) + "/" + file, options_);
  setup.windows = {kTopLevel, kView};
  nodes_ = std::make_unique<webnodes::PageNodes>(host(), *processNode_, *page_, std::move(setup));
  return *nodes_;
}

engine::ElementId WebPageTest::IdOf(const WString &id) {
  for (const auto &entry : page_->Elements())
    if (webnodes::ReadText(entry.object.Get(), OLESTR("id")) == id) return entry.id;
  // ADD_FAILURE records the failure but does not leave the function, so a value must still be
  // returned.
  ADD_FAILURE() << "no element of that id";
  return engine::kNoElement;
}

Node &WebPageTest::ElementNode(const WString &id) {
  Node *node = nodes_->ElementNode(IdOf(id));
  if (!node) throw std::runtime_error("no node of the element");
  return *node;
}

void WebPageTest::ClickOn(const WString &id) {
  const engine::Rect box = BoxOf(id);
  page_->Click({.at = {(box.left + box.right) / 2, (box.top + box.bottom) / 2}, .modifiers = {}});
  Settle();
}

HRESULT Invoke(IDispatch *object, const OLECHAR *name, WORD flags, std::vector<Variant> arguments,
               Variant *result) {
  DISPID id = DISPID_UNKNOWN;
  LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
  if (HRESULT hr = object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id); FAILED(hr)) return hr;
  // DISPPARAMS takes arguments last first: a script's (1, 2) goes in as 2, 1.
  std::vector<VARIANTARG> reversed(arguments.rbegin(), arguments.rend());
  // A property put must name its new value DISPID_PROPERTYPUT. Named arguments come first in the
  // reversed array, so the value has to be the last of `arguments`.
  DISPID put = DISPID_PROPERTYPUT;
  DISPPARAMS params{reversed.data(), flags == DISPATCH_PROPERTYPUT ? &put : nullptr,
                    static_cast<UINT>(reversed.size()), flags == DISPATCH_PROPERTYPUT ? 1u : 0u};
  Variant ignored;
  return object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, result ? result : &ignored,
                        nullptr, nullptr);
}

WString TextOf(IDispatch *object, const OLECHAR *name) { return webnodes::ReadText(object, name); }

ComPtr<IDispatch> NativeOf(Node &node, const GUID &type) {
  ComPtr<IDispatch> native;
  (void)ComPtr<IqxNode>(&node)->GetNativeObject(type, native.ReleaseAndGetAddressOf());
  return native;
}

}  // namespace qx::host::testing
