// The slots every object of the model shares: a dispatch interface without
// type information (the model is called by slot here), and the node slots
// over a NodeRef. Slots this parser does not model answer E_NOTIMPL.
#pragma once
#include <msxml2.h>

#include "node_ref.h"
#include "qxcom/object.h"

namespace qx::msxml {

// An interface entry of qx::com::ComObject whose implementation is Impl: it
// answers the identifiers of I and of its bases.
template <typename Impl, typename I, typename... Bases>
struct Entry : Impl {
  using Primary = I;
  static void *Find(Entry *self, REFIID iid) noexcept {
    I *p = self;
    if (iid == __uuidof(I) || ((iid == __uuidof(Bases)) || ...)) return p;
    return nullptr;
  }
};

template <typename I>
struct NoTypeInfo : I {
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo **info) override {
    // Cleared although the call fails, so a caller that ignores the result finds no stale pointer.
    if (info) *info = nullptr;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *, EXCEPINFO *,
                                   UINT *) override {
    return E_NOTIMPL;
  }
};

// A new node object of the model for a node (null for an empty one).
HRESULT MakeNode(const NodeRef &node, IXMLDOMNode **out);
// A new list of the nodes.
HRESULT MakeNodeList(std::vector<NodeRef> nodes, IXMLDOMNodeList **out);
// A new map of an element's attributes.
HRESULT MakeAttributeMap(std::vector<NodeRef> attributes, IXMLDOMNamedNodeMap **out);
// A new automation string of the text.
HRESULT TextOut(const qx::com::WString &text, BSTR *out);

template <typename I>
class NodeSlots : public NoTypeInfo<I> {
 protected:
  // The node these slots answer for.
  virtual NodeRef Ref() const = 0;

 public:
  // The null check on the out pointer is TextOut's, so the text is built before the pointer is
  // tested; get_text and get_xml work the same way.
  HRESULT STDMETHODCALLTYPE get_nodeName(BSTR *name) override { return TextOut(Ref().Name(), name); }
  // Slots like this one have to stay: they override pure virtuals of I, and with one of them gone
  // the class could not be instantiated.
  HRESULT STDMETHODCALLTYPE get_nodeValue(VARIANT *) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_nodeValue(VARIANT) override { return E_NOTIMPL; }
  // An empty NodeRef gives NODE_INVALID with S_OK, not an error.
  HRESULT STDMETHODCALLTYPE get_nodeType(DOMNodeType *type) override {
    if (!type) return E_POINTER;
    *type = Ref().Type();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_parentNode(IXMLDOMNode **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_childNodes(IXMLDOMNodeList **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_firstChild(IXMLDOMNode **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_lastChild(IXMLDOMNode **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_previousSibling(IXMLDOMNode **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_nextSibling(IXMLDOMNode **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_attributes(IXMLDOMNamedNodeMap **map) override {
    if (!map) return E_POINTER;
    *map = nullptr;
    const NodeRef self = Ref();
    if (self.Type() != NODE_ELEMENT) return S_FALSE;  // only elements have attributes
    // An element without attributes gets an empty map and S_OK; S_FALSE is kept for nodes that are
    // not elements.
    return MakeAttributeMap(self.Attributes(), map);
  }
  HRESULT STDMETHODCALLTYPE insertBefore(IXMLDOMNode *, VARIANT, IXMLDOMNode **) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE replaceChild(IXMLDOMNode *, IXMLDOMNode *, IXMLDOMNode **) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE removeChild(IXMLDOMNode *, IXMLDOMNode **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE appendChild(IXMLDOMNode *, IXMLDOMNode **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE hasChildNodes(VARIANT_BOOL *) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_ownerDocument(IXMLDOMDocument **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE cloneNode(VARIANT_BOOL, IXMLDOMNode **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_nodeTypeString(BSTR *) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_text(BSTR *text) override { return TextOut(Ref().Text(), text); }
  HRESULT STDMETHODCALLTYPE put_text(BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_specified(VARIANT_BOOL *) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_definition(IXMLDOMNode **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_nodeTypedValue(VARIANT *) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_nodeTypedValue(VARIANT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_dataType(VARIANT *) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_dataType(BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_xml(BSTR *xml) override { return TextOut(Ref().Xml(), xml); }
  HRESULT STDMETHODCALLTYPE transformNode(IXMLDOMNode *, BSTR *) override { return E_NOTIMPL; }
  // No match is still success: S_OK with a list of length 0. E_FAIL means that Select refused,
  // because this node is an attribute or because the query does not compile or does not yield
  // nodes.
  HRESULT STDMETHODCALLTYPE selectNodes(BSTR query, IXMLDOMNodeList **list) override {
    if (!list) return E_POINTER;
    *list = nullptr;
    std::vector<NodeRef> selected;
    // By automation convention a null BSTR stands for an empty string, so it becomes one before
    // Select sees it.
    if (!Ref().Select(query ? query : OLESTR(""), &selected)) return E_FAIL;
    return MakeNodeList(std::move(selected), list);
  }
  // Runs the whole query and keeps only the first result. Unlike in selectNodes, no match is
  // S_FALSE with a null node, so a SUCCEEDED test alone does not prove that there is a node.
  HRESULT STDMETHODCALLTYPE selectSingleNode(BSTR query, IXMLDOMNode **node) override {
    if (!node) return E_POINTER;
    *node = nullptr;
    std::vector<NodeRef> selected;
    if (!Ref().Select(query ? query : OLESTR(""), &selected)) return E_FAIL;
    return selected.empty() ? S_FALSE : MakeNode(selected.front(), node);
  }
  HRESULT STDMETHODCALLTYPE get_parsed(VARIANT_BOOL *) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_namespaceURI(BSTR *) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_prefix(BSTR *) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_baseName(BSTR *) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE transformNodeToObject(IXMLDOMNode *, VARIANT) override { return E_NOTIMPL; }
};

}  // namespace qx::msxml
