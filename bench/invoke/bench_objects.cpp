/*
 * Loads a type library, takes the description of one interface from it and builds objects whose
 * IDispatch methods answer from that description. Both factories go through TypeInfoOf and
 * DispatchOver; BenchTarget adds vtable members for Invoke to reach. Name lookup and Invoke share
 * one type info, so the ids returned by the first are those the second understands.
 */
#include "bench_objects.h"

#include <cstdio>
#include <cstdlib>

#include "qxcom/object.h"
#include "qxtest/windows_path.h"

namespace qxbench {

namespace {

using qx::com::ComPtr;

ComPtr<ITypeInfo> TypeInfoOf(REFGUID guid) {
  ComPtr<ITypeLib> library;
  ComPtr<ITypeInfo> info;
  // REGKIND_NONE loads the library without registering it. The order of the two tests matters,
  // because library is null until the load has succeeded.
  if (FAILED(LoadTypeLibEx(qxtest::WindowsPathOf(QX_INVOKE_TARGET_TLB).c_str(), REGKIND_NONE,
                           library.GetAddressOf())) ||
      FAILED(library->GetTypeInfoOfGuid(guid, info.GetAddressOf()))) {
    std::fprintf(stderr, "cannot load %s\n", QX_INVOKE_TARGET_TLB);
    std::exit(1);
  }
  return info;
}

// IDispatch over a type info, for an object whose vtable starts with Self.
template <typename Self, typename Interface>
class DispatchOver : public qx::com::ComObject<qx::com::MultiThreaded, Interface> {
 public:
  explicit DispatchOver(ITypeInfo *info) : info_(info) {}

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
    // DispInvoke calls through the vtable of the pointer it is given, so Self must be the
    // interface that info_ describes.
    return DispInvoke(static_cast<Self *>(this), info_.Get(), id, flags, params, result, exception, argError);
  }

 private:
  ComPtr<ITypeInfo> info_;
};

class BenchTarget final : public DispatchOver<IBenchTarget, qx::com::Chain<IBenchTarget, IDispatch>> {
 public:
  using DispatchOver::DispatchOver;

  HRESULT STDMETHODCALLTYPE get_Count(LONG *count) override {
    *count = 7;
    return S_OK;
  }
  // An item of another type than VT_I4 counts as 0: item 3 with times 5 gives 15, a string gives
  // 0.
  HRESULT STDMETHODCALLTYPE Combine(VARIANT item, LONG times, LONG *combined) override {
    *combined = (item.vt == VT_I4 ? item.lVal : 0) * times;
    return S_OK;
  }
};

}  // namespace

ComPtr<IBenchTarget> MakeBenchTarget() {
  // The temporary pointer lives to the end of this statement, so the type info is still held while
  // the constructor stores it in info_.
  return qx::com::MakeObject<BenchTarget>(TypeInfoOf(__uuidof(IBenchTarget)).Get());
}

ComPtr<IDispatch> MakeCatalog() {
  return qx::com::MakeObject<DispatchOver<IDispatch, IDispatch>>(TypeInfoOf(__uuidof(DBenchCatalog)).Get());
}

}  // namespace qxbench
