// The object the invocation benchmarks call: its IDispatch goes through the
// type library (DispGetIDsOfNames, DispInvoke), its own members do as little
// as they can, so that a ratio to them measures the dispatch alone.
#pragma once
#include <windows.h>
#include <oleauto.h>

#include <cstdio>
#include <cstdlib>

#include "invoke_target.h"
#include "qxcom/object.h"
#include "qxtest/windows_path.h"

namespace qxbench {

class InvokeTargetObject
    : public qx::com::ComObject<qx::com::MultiThreaded, qx::com::Chain<IBenchTarget, IDispatch>> {
 public:
  explicit InvokeTargetObject(ITypeInfo *info) : info_(info) {}

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override {
    *count = 1;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo **info) override { return info_.CopyTo(info); }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR *names, UINT count, LCID, DISPID *ids) override {
    return DispGetIDsOfNames(info_.Get(), names, count, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS *params, VARIANT *result,
                                   EXCEPINFO *exception, UINT *argError) override {
    return DispInvoke(static_cast<IBenchTarget *>(this), info_.Get(), id, flags, params, result, exception,
                      argError);
  }
  HRESULT STDMETHODCALLTYPE get_Count(LONG *count) override {
    *count = count_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Combine(VARIANT item, LONG times, LONG *combined) override {
    *combined = (item.vt == VT_I4 ? item.lVal : 0) * times;
    return S_OK;
  }

 private:
  qx::com::ComPtr<ITypeInfo> info_;
  LONG count_ = 7;
};

// A new object with the type information of the benchmarks' library; ends
// the program when the library cannot be loaded.
inline qx::com::ComPtr<InvokeTargetObject> MakeInvokeTarget() {
  qx::com::ComPtr<ITypeLib> library;
  qx::com::ComPtr<ITypeInfo> info;
  if (FAILED(LoadTypeLibEx(qxtest::WindowsPathOf(QX_INVOKE_TARGET_TLB).c_str(), REGKIND_NONE,
                           library.GetAddressOf())) ||
      FAILED(library->GetTypeInfoOfGuid(__uuidof(IBenchTarget), info.GetAddressOf()))) {
    std::fprintf(stderr, "cannot load %s\n", QX_INVOKE_TARGET_TLB);
    std::exit(1);
  }
  return qx::com::MakeObject<InvokeTargetObject>(info.Get());
}

}  // namespace qxbench
