// Names and calls of all the dual interfaces of one object, through any of
// its IDispatch pointers. Entries are added at the head, so the interface
// declared last (the most derived) is searched first.
#pragma once
#include <oaidl.h>

#include "framework/dispatch/dispatch_entry.h"

namespace qxOpenAppHook {

class CMultiDispatchRoot {
 public:
  // outer is the object's own IUnknown, to which every dual interface
  // forwards its reference counting and QueryInterface.
  explicit CMultiDispatchRoot(IUnknown *outer) noexcept : outer_(outer) {}
  CMultiDispatchRoot(const CMultiDispatchRoot &) = delete;
  CMultiDispatchRoot &operator=(const CMultiDispatchRoot &) = delete;

  IUnknown *Outer() const noexcept { return outer_; }
  void AddEntry(DispatchEntry &entry) noexcept;
  void AddDualInterface(DualInterfaceEntry &entry) noexcept;
  // A dual interface of the object or, for IDispatch, the most derived one.
  void *FindDualInterface(REFIID iid) const noexcept;

  [[nodiscard]] HRESULT GetTypeInfoCount(UINT *count) const;
  [[nodiscard]] HRESULT GetTypeInfo(UINT index, ITypeInfo **typeInfo) const;
  [[nodiscard]] HRESULT GetIDsOfNames(LPOLESTR *names, UINT count, DISPID *dispIds) const;
  [[nodiscard]] HRESULT Invoke(IDispatch *receiver, DISPID dispId, WORD flags, DISPPARAMS *params, VARIANT *result,
                 EXCEPINFO *exceptionInfo, UINT *argumentError) const;

 private:
  IUnknown *outer_;
  DispatchEntry *entries_ = nullptr;
  DualInterfaceEntry *duals_ = nullptr;
};

}  // namespace qxOpenAppHook
