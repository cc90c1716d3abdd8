#include "dom_document.h"

#include "document_source.h"

namespace qx::msxml {

Document::Document() : document_(std::make_shared<pugi::xml_document>()) {}

NodeRef Document::Ref() const { return {document_, *document_, {}}; }

HRESULT Document::get_documentElement(IXMLDOMNode **element) {
  if (!element) return E_POINTER;
  *element = nullptr;
  const pugi::xml_node root = document_->document_element();
  return root ? MakeNode({document_, root, {}}, element) : S_FALSE;
}

HRESULT Document::load(VARIANT source, VARIANT_BOOL *loaded) {
  if (loaded) *loaded = VARIANT_FALSE;
  loading_ = async_;
  if (async_) {
    document_ = std::make_shared<pugi::xml_document>();
    return S_OK;
  }
  auto parsed = std::make_shared<pugi::xml_document>();
  const bool ok = source.vt == VT_BSTR && source.bstrVal &&
                  ParseLocalFile(source.bstrVal, {validate_, resolve_}, parsed.get());
  document_ = ok ? std::move(parsed) : std::make_shared<pugi::xml_document>();
  if (loaded) *loaded = ok ? VARIANT_TRUE : VARIANT_FALSE;
  return ok ? S_OK : S_FALSE;
}

HRESULT Document::get_readyState(LONG *state) {
  if (!state) return E_POINTER;
  *state = loading_ ? 1 : 4;  // an asynchronous load never gets past loading
  return S_OK;
}

HRESULT Document::Get(bool value, VARIANT_BOOL *out) {
  if (!out) return E_POINTER;
  *out = value ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

HRESULT Document::Put(bool *value, VARIANT_BOOL in) {
  *value = in != VARIANT_FALSE;
  return S_OK;
}

}  // namespace qx::msxml
