// An accessible object of the simulated desktop: a role, a location read
// when asked (a list scrolls under a caller that holds its items), and
// children. Only what the accessibility clients of a browser read is
// answered: child count and children, role, location, name; the rest is
// E_NOTIMPL. A location that can no longer be read (the page went away)
// answers E_FAIL.
#pragma once
#include <oleacc.h>

#include <functional>
#include <optional>
#include <vector>

#include "qxcom/object.h"
#include "qxcom/wstring.h"

namespace qx::host::desktop {

// The entry of IAccessible, answered under IDispatch too.
struct AccessibleEntry : IAccessible {
  using Primary = IAccessible;
  static void *Find(AccessibleEntry *self, REFIID iid) noexcept {
    return iid == IID_IAccessible || iid == IID_IDispatch ? static_cast<IAccessible *>(self) : nullptr;
  }
};

class AccessibleNode : public qx::com::ComObject<qx::com::MultiThreaded, AccessibleEntry> {
 public:
  using Location = std::function<std::optional<RECT>()>;  // screen coordinates

  AccessibleNode(LONG role, qx::com::WString name, Location location)
      : role_(role), name_(std::move(name)), location_(std::move(location)) {}

  void AddChild(qx::com::ComPtr<AccessibleNode> child) { children_.push_back(std::move(child)); }

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *, EXCEPINFO *,
                                   UINT *) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG *count) override;
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch **out) override;
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR *name) override;
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT, BSTR *) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT, BSTR *) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT *role) override;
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
  static bool IsSelf(const VARIANT &child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

  const LONG role_;
  const qx::com::WString name_;
  const Location location_;
  std::vector<qx::com::ComPtr<AccessibleNode>> children_;
};

}  // namespace qx::host::desktop
