/*
 * Answers the few IAccessible questions a node supports from its fixed role and name, its child
 * list and a location callback. Name, role and location are given for the node itself only; a
 * caller reaches a child by fetching its object through get_accChild.
 */
#include "host/desktop/accessible_node.h"

#include "qxcom/result.h"

namespace qx::host::desktop {

HRESULT AccessibleNode::get_accChildCount(LONG *count) {
  QX_RETURN_E_POINTER_IF_NULL(count);
  *count = static_cast<LONG>(children_.size());
  return S_OK;
}

HRESULT AccessibleNode::get_accChild(VARIANT child, IDispatch **out) {
  QX_RETURN_E_POINTER_IF_NULL(out);
  *out = nullptr;
  // Child numbers start at 1: with three children, 1 to 3 are accepted and 3 reads index 2.
  // CHILDID_SELF, which is 0, is refused.
  if (child.vt != VT_I4 || child.lVal < 1 || child.lVal > static_cast<LONG>(children_.size()))
    return E_INVALIDARG;
  *out = static_cast<IAccessible *>(children_[static_cast<std::size_t>(child.lVal - 1)].Get());
  (*out)->AddRef();
  return S_OK;
}

HRESULT AccessibleNode::get_accName(VARIANT child, BSTR *name) {
  QX_RETURN_E_POINTER_IF_NULL(name);
  *name = nullptr;
  if (!IsSelf(child)) return E_INVALIDARG;
  *name = SysAllocString(name_.c_str());
  return *name ? S_OK : E_OUTOFMEMORY;
}

HRESULT AccessibleNode::get_accRole(VARIANT child, VARIANT *role) {
  QX_RETURN_E_POINTER_IF_NULL(role);
  VariantInit(role);
  if (!IsSelf(child)) return E_INVALIDARG;
  role->vt = VT_I4;
  role->lVal = role_;
  return S_OK;
}

HRESULT AccessibleNode::accLocation(LONG *left, LONG *top, LONG *width, LONG *height, VARIANT child) {
  if (!left || !top || !width || !height) return E_POINTER;
  if (!IsSelf(child)) return E_INVALIDARG;
  // Read once, so that all four numbers describe the same moment.
  const std::optional<RECT> location = location_();
  if (!location) return E_FAIL;
  *left = location->left;
  *top = location->top;
  *width = location->right - location->left;
  *height = location->bottom - location->top;
  return S_OK;
}

}  // namespace qx::host::desktop
