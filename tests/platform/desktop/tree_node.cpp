/*
 * A small accessible object for tests, with a fixed role, name and location and a list of
 * children. It counts its own references and deletes itself at zero. A parent holds one reference
 * to each real child from AddChild until its destructor, so releasing the last reference to the
 * root also lets go of the tree below.
 */
#include "tree_node.h"

namespace desktop_test {

TreeNode::~TreeNode() {
  for (TreeNode *child : children_)
    if (child) child->Release();
}

void TreeNode::AddChild(TreeNode *child) {
  if (child) child->AddRef();
  children_.push_back(child);
}

HRESULT TreeNode::QueryInterface(REFIID riid, void **ppv) {
  // The three interfaces share one pointer, so comparing objects by IUnknown works.
  if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IAccessible) {
    *ppv = static_cast<IAccessible *>(this);
    AddRef();
    return S_OK;
  }
  *ppv = nullptr;
  return E_NOINTERFACE;
}

ULONG TreeNode::Release() {
  // The count is copied because references_ is gone after the delete.
  const ULONG left = --references_;
  if (!left) delete this;
  return left;
}

HRESULT TreeNode::get_accChildCount(LONG *count) {
  *count = static_cast<LONG>(children_.size());
  return S_OK;
}

HRESULT TreeNode::get_accChild(VARIANT child, IDispatch **out) {
  *out = nullptr;
  // Child ids run from 1 to the number of children, so id 1 is children_[0]; CHILDID_SELF, which
  // is 0, is refused.
  if (child.vt != VT_I4 || child.lVal < 1 || child.lVal > static_cast<LONG>(children_.size()))
    return E_INVALIDARG;
  TreeNode *node = children_[static_cast<size_t>(child.lVal - 1)];
  if (!node) return S_FALSE;
  node->AddRef();
  *out = node;
  return S_OK;
}

HRESULT TreeNode::get_accName(VARIANT child, BSTR *name) {
  if (!IsSelf(child)) return E_INVALIDARG;
  *name = SysAllocString(name_.c_str());
  return S_OK;
}

HRESULT TreeNode::get_accRole(VARIANT child, VARIANT *role) {
  if (!IsSelf(child)) return E_INVALIDARG;
  role->vt = VT_I4;
  role->lVal = role_;
  return S_OK;
}

HRESULT TreeNode::accLocation(LONG *left, LONG *top, LONG *width, LONG *height, VARIANT child) {
  if (!IsSelf(child)) return E_INVALIDARG;
  *left = location_.left;
  *top = location_.top;
  *width = location_.right - location_.left;
  *height = location_.bottom - location_.top;
  return S_OK;
}

}  // namespace desktop_test
