/*
 * Makes several dual interfaces of one object answer as a single IDispatch. Two linked lists drive
 * it: one of interfaces with type information, walked for names and calls, and one of all dual
 * interfaces, used to answer interface queries. Name lookup and Invoke try the interfaces in list
 * order and move on only when one does not know the name or member.
 */
#include "framework/dispatch/multi_dispatch_root.h"

#include "qxcom/com_ptr.h"

namespace qxOpenAppHook {

using qx::com::ComPtr;

// The entry is linked in, not copied, so it must stay at its address for as long as the root is
// used.
void CMultiDispatchRoot::AddEntry(DispatchEntry &entry) noexcept {
  entry.next = entries_;
  entries_ = &entry;
}

void CMultiDispatchRoot::AddDualInterface(DualInterfaceEntry &entry) noexcept {
  entry.next = duals_;
  duals_ = &entry;
}

void *CMultiDispatchRoot::FindDualInterface(REFIID iid) const noexcept {
  // All the dual interfaces derive from IDispatch, so one has to stand for it: the head of the
  // list. The pointer is returned without adding a reference.
  if (iid == __uuidof(IDispatch)) return duals_ ? duals_->pointer : nullptr;
  for (const DualInterfaceEntry *entry = duals_; entry; entry = entry->next) {
    if (*entry->iid == iid) return entry->pointer;
  }
  return nullptr;
}

HRESULT CMultiDispatchRoot::GetTypeInfoCount(UINT *count) const {
  if (!count) return E_INVALIDARG;
  *count = 0;
  for (const DispatchEntry *entry = entries_; entry; entry = entry->next) ++*count;
  return S_OK;
}

HRESULT CMultiDispatchRoot::GetTypeInfo(UINT index, ITypeInfo **typeInfo) const {
  if (!typeInfo) return E_INVALIDARG;
  *typeInfo = nullptr;
  const DispatchEntry *entry = entries_;
  // Index 0 is the described interface added last.
  for (; entry && index > 0; entry = entry->next) --index;
  if (!entry) return DISP_E_BADINDEX;
  return TypeInfoOf(entry->holder, typeInfo);
}

HRESULT CMultiDispatchRoot::GetIDsOfNames(LPOLESTR *names, UINT count, DISPID *dispIds) const {
  // An object none of whose interfaces is described knows no name at all.
  HRESULT hr = DISP_E_UNKNOWNNAME;
  for (const DispatchEntry *entry = entries_; entry; entry = entry->next) {
    ComPtr<ITypeInfo> typeInfo;
    // An emptied holder ends the search with its error instead of passing to the next interface.
    if (FAILED(hr = TypeInfoOf(entry->holder, typeInfo.ReleaseAndGetAddressOf()))) return hr;
    hr = DispGetIDsOfNames(typeInfo.Get(), names, count, dispIds);
    // DispGetIDsOfNames reports an unknown name if even one of the names is missing, so a member
    // and its parameter names must all come from the same interface.
    if (hr != DISP_E_UNKNOWNNAME) return hr;
  }
  if (dispIds && !entries_) {
    for (UINT i = 0; i < count; ++i) dispIds[i] = DISPID_UNKNOWN;
  }
  return hr;
}

HRESULT CMultiDispatchRoot::Invoke(IDispatch *receiver, DISPID dispId, WORD flags, DISPPARAMS *params,
                                   VARIANT *result, EXCEPINFO *exceptionInfo, UINT *argumentError) const {
  // Likewise, an object without described interfaces has no member.
  HRESULT hr = DISP_E_MEMBERNOTFOUND;
  for (const DispatchEntry *entry = entries_; entry; entry = entry->next) {
    ComPtr<IUnknown> target;
    // DispInvoke calls through the vtable that the type information describes, so it needs the
    // pointer of exactly that interface, whichever one the call came in on.
    if (FAILED(hr = receiver->QueryInterface(*entry->iid,
                                             reinterpret_cast<void **>(target.ReleaseAndGetAddressOf())))) {
      return hr;
    }
    ComPtr<ITypeInfo> typeInfo;
    if (FAILED(hr = TypeInfoOf(entry->holder, typeInfo.ReleaseAndGetAddressOf()))) return hr;
    hr =
        DispInvoke(target.Get(), typeInfo.Get(), dispId, flags, params, result, exceptionInfo, argumentError);
    // When two interfaces share a dispatch id, the one added later gets the call.
    if (hr != DISP_E_MEMBERNOTFOUND) return hr;
  }
  return hr;
}

}  // namespace qxOpenAppHook
