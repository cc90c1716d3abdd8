// An interface that extends IUnknown, not IDispatch, reached by scripts all
// the same: the object's IDispatch looks names up in the interface's type
// information and invokes its slots through it, as the system's standard
// dispatch does for any automation-compatible interface. The class answers
// both the interface and IDispatch through CustomInterface().
#pragma once
#include "framework/dispatch/multi_dispatch_root.h"
#include "framework/dispatch/type_info_holders.h"

namespace qxOpenAppHook {

template <typename Interface>
class CustomInterfaceDispatch : public Interface, public IDispatch {
 public:
  using CustomInterfaceType = Interface;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **out) override {
    return root_.Outer()->QueryInterface(iid, out);
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return root_.Outer()->AddRef(); }
  ULONG STDMETHODCALLTYPE Release() override { return root_.Outer()->Release(); }

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override { return root_.GetTypeInfoCount(count); }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID, ITypeInfo **typeInfo) override {
    return root_.GetTypeInfo(index, typeInfo);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR *names, UINT count, LCID,
                                          DISPID *dispIds) override {
    return root_.GetIDsOfNames(names, count, dispIds);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID dispId, REFIID, LCID, WORD flags, DISPPARAMS *params,
                                   VARIANT *result, EXCEPINFO *exceptionInfo, UINT *argumentError) override {
    return root_.Invoke(this, dispId, flags, params, result, exceptionInfo, argumentError);
  }

 protected:
  explicit CustomInterfaceDispatch(CMultiDispatchRoot *root) noexcept : root_(*root) {
    entry_.iid = &__uuidof(Interface);
    // Without type information the interface has no names for scripts.
    if (TypeInfoHolder *holder = SharedTypeInfoHolder<Interface>()) {
      entry_.holder = holder;
      root_.AddEntry(entry_);
    }
  }
  ~CustomInterfaceDispatch() = default;

  void *CustomInterface(REFIID iid) noexcept {
    if (iid == __uuidof(Interface)) return static_cast<Interface *>(this);
    if (iid == __uuidof(IDispatch)) return static_cast<IDispatch *>(this);
    return nullptr;
  }

 private:
  CMultiDispatchRoot &root_;
  DispatchEntry entry_;
};

}  // namespace qxOpenAppHook
