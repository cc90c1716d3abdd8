// One dual interface of a test object: its IDispatch forwards to the object's
// dispatch root, its IUnknown to the object. The type information of the
// interface is looked up once per process and shared by every object.
#pragma once
#include "framework/dispatch/multi_dispatch_root.h"
#include "framework/dispatch/type_info_holders.h"

namespace qxOpenAppHook {

template <typename Class, typename Interface>
class IDispatchMultiImpl : public Interface {
 public:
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
  // Bases are constructed in declaration order and each entry goes to the
  // head, so the root searches the last declared interface first.
  explicit IDispatchMultiImpl(CMultiDispatchRoot *root) noexcept : root_(*root) {
    dual_.iid = entry_.iid = &__uuidof(Interface);
    dual_.pointer = this;
    root_.AddDualInterface(dual_);
    // An interface that no loaded type library describes cannot be reached
    // by name.
    if (TypeInfoHolder *holder = SharedTypeInfoHolder<Interface>()) {
      entry_.holder = holder;
      root_.AddEntry(entry_);
    }
  }
  ~IDispatchMultiImpl() = default;

 private:
  CMultiDispatchRoot &root_;
  DispatchEntry entry_;
  DualInterfaceEntry dual_;
};

// The dual interfaces of a class, in order from least to most derived; the
// class passes its dispatch root: DualInterfaces(this).
template <typename Class, typename... Interfaces>
class DualInterfaces : public IDispatchMultiImpl<Class, Interfaces>... {
 protected:
  explicit DualInterfaces(CMultiDispatchRoot *root) noexcept
      : IDispatchMultiImpl<Class, Interfaces>(root)... {}
};

}  // namespace qxOpenAppHook
