// An accessible object for tests: a role, a name, a location and children,
// each child either a simple element (no object of its own) or a full
// object.
#pragma once
#include <oleacc.h>

#include <vector>

#include "qxcom/wstring.h"

namespace desktop_test {

// Implements just enough of IAccessible for a tree to be walked downwards: child count, child,
// name, role and location have code of their own, and the rest of the accessibility and dispatch
// calls answer E_NOTIMPL. A test builds the tree with AddChild, hands the root out as an interface
// pointer and can compare References() before and after to see whether each AddRef met its
// Release.
class TreeNode final : public IAccessible {
 public:
  TreeNode(LONG role, const WCHAR *name, RECT location) : role_(role), name_(name), location_(location) {}
  ~TreeNode();
  // A child: a simple element when child is null.
  void AddChild(TreeNode *child);
  ULONG References() const { return references_; }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void **ppv) override;
  // A plain increment, not an interlocked one, so a node must not be shared between threads that
  // count references at the same time.
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override;
  // IAccessible derives from IDispatch, so these four must be overridden for the class to be
  // instantiated at all. Callers have to use the interface directly, not late binding.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *, EXCEPINFO *,
                                   UINT *) override {
    return E_NOTIMPL;
  }
  // With no parent to ask for, a walk can go only from a node to its children.
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG *count) override;
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch **out) override;
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR *name) override;
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT, BSTR *) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT, BSTR *) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT *role) override;
  // The VARIANT is left untouched, so a caller must look at the result code before it reads a
  // state.
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT, VARIANT *) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR *) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR *, VARIANT, LONG *) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR *) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT, BSTR *) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE accSelect(LONG, VARIANT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE accLocation(LONG *left, LONG *top, LONG *width, LONG *height,
                                        VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accNavigate(LONG, VARIANT, VARIANT *) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG, LONG, VARIANT *) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  // The type is tested before the value because lVal is one member of a union. A VT_EMPTY variant
  // is not taken for the node itself, even if its payload is zero like CHILDID_SELF.
  bool IsSelf(const VARIANT &child) const { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }
  ULONG references_ = 1;  // the creator's
  LONG role_;
  qx::com::WString name_;
  // Holds edges, whereas accLocation hands out a width and a height: a left of 10 and a right of
  // 40 mean a width of 30.
  RECT location_;
  // Raw pointers: the vector itself neither adds nor drops a reference, so any counting has to be
  // done explicitly.
  std::vector<TreeNode *> children_;
};

}  // namespace desktop_test
