/*
 * Keeps a tree of nodes and answers the automation calls on it from what was set on each node.
 * Parents own their children, while children point back without owning. All nodes of a tree share
 * one key index, which AddChild and RemoveChild must keep in step with the links, since FindByKey
 * trusts it before it walks the tree. Attached objects are kept sorted by priority, so that
 * TestObject can take the first.
 */
#include "host/tree/node.h"

#include <algorithm>

#include "host/text/bstr_text.h"
#include "host/tree/node_enumerator.h"
#include "host/tree/node_identifiers.h"
#include "qxcom/result.h"

namespace qx::host {

using qx::com::ComPtr;

// A new node is the root of its own tree, with an index of its own until AddChild moves it. The
// base gets a copy of the name before the member takes it over.
Node::Node(std::shared_ptr<CallRecorder> recorder, std::string name, const GUID &key, const GUID &type)
    : RecordedObject(std::move(recorder), "Node", name),
      name_(std::move(name)),
      key_(key),
      type_(type),
      keys_(std::make_shared<NodeKeyIndex>()) {
  keys_->Add(key_, this);
}

// The index outlives this node while other nodes share it, so the plain pointer in it must go.
// Children still held elsewhere lose their parent but keep the shared index.
Node::~Node() {
  keys_->Remove(key_, this);
  for (auto &child : children_) child->parent_ = nullptr;
}

// The index covers the whole tree, so candidates outside this node's subtree are skipped. One
// match is the answer; a second means the order matters, which the index is not asked for, and the
// depth-first walk decides.
Node *Node::FindByKey(const GUID &key) {
  if (key == GUID_NULL) return nullptr;
  Node *found = nullptr;
  for (Node *candidate : keys_->Of(key)) {
    if (!candidate->IsWithin(*this)) continue;
    if (found) return SearchByKey(key);
    found = candidate;
  }
  return found;
}

Node *Node::SearchByKey(const GUID &key) {
  if (key_ == key) return this;
  for (auto &child : children_)
    if (Node *found = child->SearchByKey(key)) return found;
  return nullptr;
}

bool Node::IsWithin(const Node &ancestor) const {
  for (const Node *node = this; node; node = node->parent_)
    if (node == &ancestor) return true;
  return false;
}

void Node::JoinIndex(const std::shared_ptr<NodeKeyIndex> &keys) {
  // The entry must leave the old index before the pointer to that index is replaced.
  keys_->Remove(key_, this);
  keys_ = keys;
  keys_->Add(key_, this);
  for (auto &child : children_) child->JoinIndex(keys);
}

Node *Node::FindByWindow(HWND window) {
  // A node with no window set matches no value, not even a null handle.
  if (window_ == window) return this;
  for (auto &child : children_)
    if (Node *found = child->FindByWindow(window)) return found;
  return nullptr;
}

// Expects a child without a parent, as no former parent's list is changed here. The whole subtree
// of the child joins this tree's index.
Node &Node::AddChild(ComPtr<Node> child) {
  child->parent_ = this;
  child->JoinIndex(keys_);
  children_.push_back(child);
  return *child.Get();
}

void Node::RemoveChild(Node &child) {
  auto found = std::find_if(children_.begin(), children_.end(),
                            [&](const ComPtr<Node> &each) { return each.Get() == &child; });
  if (found == children_.end()) return;
  // The erase comes last because the list may hold the final reference, and the child must still
  // exist while it is unlinked and its subtree moves to a fresh index. A node that is not a direct
  // child is ignored.
  child.parent_ = nullptr;
  child.JoinIndex(std::make_shared<NodeKeyIndex>());
  children_.erase(found);
}

void Node::SetProperty(const GUID &id, qx::com::Variant value) { properties_[id] = std::move(value); }

void Node::AddExtension(const GUID &id, ComPtr<IUnknown> object) { extensions_[id] = std::move(object); }

void Node::SetNative(ComPtr<IDispatch> native) { native_ = std::move(native); }

void Node::ReleaseAttachments() {
  attachments_.clear();
  for (auto &child : children_) child->ReleaseAttachments();
}

void *Node::FindInterface(REFIID iid) noexcept {
  // An interface is withheld while its facet is unset, although the class implements it. For the
  // control side either a stored enabled state or a screen place is enough; an enabled source
  // alone is not.
  const bool withheld =
      (iid == __uuidof(IqxNodeControl) && !enabled_ && !screenRect_) ||
      (iid == __uuidof(IqxProcessNode) && !fileVersion_) ||
      (iid == __uuidof(IqxInputTarget) && !inputTarget_) ||
      ((iid == __uuidof(IqxNodeWindow) || iid == __uuidof(IqxNodeHostWindow)) && !window_) ||
      (iid == __uuidof(IqxTopLevelNode) && type_ != kTopLevelNodeType) ||
      (iid == __uuidof(IDispatch) && !native_);
  // Answered by the member, as the class does not derive from this interface; its reference
  // counting goes back to the node.
  if (iid == __uuidof(IrzKeyItem)) return static_cast<IrzKeyItem *>(&keyItem_);
  return withheld ? nullptr : ComObject::FindInterface(iid);
}

HRESULT Node::GetKey(GUID *key) {
  Record(3);
  QX_RETURN_E_POINTER_IF_NULL(key);
  *key = key_;
  return S_OK;
}

HRESULT Node::GetParent(IUnknown **parent) {
  Record(10);
  QX_RETURN_E_POINTER_IF_NULL(parent);
  *parent = parent_ ? static_cast<IqxNode *>(parent_) : nullptr;
  // A root has no parent, which is S_FALSE with a null pointer and not an error. Otherwise the
  // caller receives a reference of its own to release.
  if (!*parent) return S_FALSE;
  (*parent)->AddRef();
  return S_OK;
}

HRESULT Node::AttachObject(GUID iid, IDispatch *object, BSTR objectType, LONG priority) {
  Record(11, iid, object, objectType, priority);
  QX_RETURN_E_POINTER_IF_NULL(object);
  // Looks for the first strictly lower priority, so equals keep their order of arrival: with 5, 3,
  // 1 present, a new 3 goes between the old 3 and the 1.
  auto place = std::find_if(attachments_.begin(), attachments_.end(),
                            [&](const Attachment &each) { return each.priority < priority; });
  attachments_.insert(place, {iid, object, TextOf(objectType), priority});
  return S_OK;
}

ComPtr<IDispatch> Node::TestObject() const {
  return attachments_.empty() ? nullptr : attachments_.front().object;
}

HRESULT Node::GetNativeObject(GUID type, IDispatch **object) {
  Record(13, type);
  QX_RETURN_E_POINTER_IF_NULL(object);
  *object = nullptr;
  // Native objects and control extensions share one map, so GetExtension finds the same entry;
  // here it must also answer IDispatch.
  auto found = extensions_.find(type);
  if (found == extensions_.end()) return E_NOINTERFACE;
  return found->second->QueryInterface(__uuidof(IDispatch), reinterpret_cast<void **>(object));
}

HRESULT Node::GetNodeType(GUID *type) {
  Record(25);
  QX_RETURN_E_POINTER_IF_NULL(type);
  *type = type_;
  return S_OK;
}

HRESULT Node::GetChildren(IqxNodeEnumerator **children) {
  Record(30);
  QX_RETURN_E_POINTER_IF_NULL(children);
  ComPtr<NodeEnumerator> enumerator = qx::com::MakeObject<NodeEnumerator>(Recorder(), name_, children_);
  *children = enumerator.Detach();
  return *children ? S_OK : E_OUTOFMEMORY;
}

HRESULT Node::GetExtension(GUID id, IUnknown **object) {
  Record(31, id);
  QX_RETURN_E_POINTER_IF_NULL(object);
  *object = nullptr;
  auto found = extensions_.find(id);
  if (found == extensions_.end()) return E_NOINTERFACE;
  return found->second.CopyTo(object);
}

HRESULT Node::GetProperty(GUID id, VARIANT *value) {
  Record(32, id);
  QX_RETURN_E_POINTER_IF_NULL(value);
  // Leaves an empty value when the property is unknown. Nothing is freed by this, so the caller
  // must not pass a variant that still owns something.
  VariantInit(value);
  auto found = properties_.find(id);
  if (found == properties_.end()) return E_INVALIDARG;
  // The caller gets a copy of its own and has to clear it; the stored value stays with the node.
  return VariantCopy(value, &found->second);
}

}  // namespace qx::host
