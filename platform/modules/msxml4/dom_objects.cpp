// The node, node list and attribute map objects handed out by a document.
#include <oleauto.h>

#include "dom_slots.h"

namespace qx::msxml {
namespace {

using qx::com::MakeObject;

// NodeSlots implements the slots and asks Ref() for the node, so this class adds only the holding
// of it. The NodeRef is const: an object stands for the same node all its life and keeps the
// parsed document alive meanwhile.
class Node : public qx::com::ComObject<qx::com::MultiThreaded,
                                       Entry<NodeSlots<IXMLDOMNode>, IXMLDOMNode, IDispatch>> {
 public:
  explicit Node(NodeRef node) : node_(std::move(node)) {}

 protected:
  NodeRef Ref() const override { return node_; }

 private:
  const NodeRef node_;
};

// What lists and maps share: the nodes by index, and a cursor.
class Nodes {
 public:
  explicit Nodes(std::vector<NodeRef> nodes) : nodes_(std::move(nodes)) {}

  // Makes a new Node object on each call, so asking twice for index 0 gives two COM objects for
  // one node; comparing interface pointers does not tell whether two nodes are the same.
  HRESULT Item(LONG index, IXMLDOMNode **item) const {
    if (!item) return E_POINTER;
    *item = nullptr;
    // The cast would turn a negative index into a huge unsigned one, so the sign is tested first.
    // With 3 nodes, 0 to 2 pass; -1 or 3 gives S_FALSE and a null item.
    if (index < 0 || static_cast<size_t>(index) >= nodes_.size()) return S_FALSE;
    return MakeNode(nodes_[static_cast<size_t>(index)], item);
  }
  HRESULT Length(LONG *length) const {
    if (!length) return E_POINTER;
    *length = static_cast<LONG>(nodes_.size());
    return S_OK;
  }
  // The cursor moves only on S_OK, so after a failed allocation the same node can be asked for
  // again. With 2 nodes the calls give index 0, index 1, then S_FALSE, and next_ stays at 2 until
  // Reset().
  HRESULT Next(IXMLDOMNode **item) {
    const HRESULT hr = Item(next_, item);
    if (hr == S_OK) ++next_;
    return hr;
  }
  void Reset() { next_ = 0; }
  const std::vector<NodeRef> &All() const { return nodes_; }

 private:
  // A snapshot fixed at construction, so an index keeps meaning the same node.
  const std::vector<NodeRef> nodes_;
  LONG next_ = 0;
};

class NodeList : public qx::com::ComObject<qx::com::MultiThreaded,
                                           Entry<NoTypeInfo<IXMLDOMNodeList>, IXMLDOMNodeList, IDispatch>> {
 public:
  explicit NodeList(std::vector<NodeRef> nodes) : nodes_(std::move(nodes)) {}

  HRESULT STDMETHODCALLTYPE get_item(LONG index, IXMLDOMNode **item) override {
    return nodes_.Item(index, item);
  }
  HRESULT STDMETHODCALLTYPE get_length(LONG *length) override { return nodes_.Length(length); }
  HRESULT STDMETHODCALLTYPE nextNode(IXMLDOMNode **item) override { return nodes_.Next(item); }
  HRESULT STDMETHODCALLTYPE reset() override {
    nodes_.Reset();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get__newEnum(IUnknown **) override { return E_NOTIMPL; }

 private:
  Nodes nodes_;
};

class AttributeMap
    : public qx::com::ComObject<qx::com::MultiThreaded,
                                Entry<NoTypeInfo<IXMLDOMNamedNodeMap>, IXMLDOMNamedNodeMap, IDispatch>> {
 public:
  explicit AttributeMap(std::vector<NodeRef> attributes) : nodes_(std::move(attributes)) {}

  // Names compare exactly, as XML names do; S_FALSE and no node for a name
  // the element lacks.
  HRESULT STDMETHODCALLTYPE getNamedItem(BSTR name, IXMLDOMNode **item) override {
    if (!item) return E_POINTER;
    *item = nullptr;
    const qx::com::WString wanted = name ? name : OLESTR("");
    // pugixml keeps a prefix as part of the name, so an attribute written x:id is found as x:id,
    // not as id.
    for (const NodeRef &attribute : nodes_.All())
      if (attribute.Name() == wanted) return MakeNode(attribute, item);
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE setNamedItem(IXMLDOMNode *, IXMLDOMNode **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE removeNamedItem(BSTR, IXMLDOMNode **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_item(LONG index, IXMLDOMNode **item) override {
    return nodes_.Item(index, item);
  }
  HRESULT STDMETHODCALLTYPE get_length(LONG *length) override { return nodes_.Length(length); }
  HRESULT STDMETHODCALLTYPE getQualifiedItem(BSTR, BSTR, IXMLDOMNode **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE removeQualifiedItem(BSTR, BSTR, IXMLDOMNode **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE nextNode(IXMLDOMNode **item) override { return nodes_.Next(item); }
  HRESULT STDMETHODCALLTYPE reset() override {
    nodes_.Reset();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get__newEnum(IUnknown **) override { return E_NOTIMPL; }

 private:
  Nodes nodes_;
};

// Argument is taken by value: MakeNode's reference is copied here, while the vectors are moved all
// the way into the object. On success the caller owns the reference in out and must Release it.
template <typename Object, typename I, typename Argument>
HRESULT Make(Argument argument, I **out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  auto made = MakeObject<Object>(std::move(argument));
  if (!made) return E_OUTOFMEMORY;
  *out = made.Detach();
  return S_OK;
}

}  // namespace

HRESULT MakeNode(const NodeRef &node, IXMLDOMNode **out) { return Make<Node>(node, out); }

HRESULT MakeNodeList(std::vector<NodeRef> nodes, IXMLDOMNodeList **out) {
  return Make<NodeList>(std::move(nodes), out);
}

HRESULT MakeAttributeMap(std::vector<NodeRef> attributes, IXMLDOMNamedNodeMap **out) {
  return Make<AttributeMap>(std::move(attributes), out);
}

// An empty text still gives a non-null BSTR of length 0, so a null result means the allocation
// failed. Passing the length keeps characters after an embedded null. The caller frees the string
// with SysFreeString.
HRESULT TextOut(const qx::com::WString &text, BSTR *out) {
  if (!out) return E_POINTER;
  *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  return *out ? S_OK : E_OUTOFMEMORY;
}

}  // namespace qx::msxml
