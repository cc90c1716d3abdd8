// Invoke by DISPID (DispInvoke over the type library) against the direct
// vtable call it stands for, as a ratio of the same run. Built for Linux it
// measures our DispInvoke; cross-built and run under Wine, the real one:
//   build-win32/native/bench/invoke_ratio/invoke_ratio_bench
//   wine build-win32/bench/invoke_ratio/invoke_ratio_bench.exe
#include <windows.h>
#include <oleauto.h>

#include <cstdio>
#include <cstdlib>

#include "call_timing.h"
#include "invoke_ratio.h"
#include "qxcom/object.h"
#include "qxtest/windows_path.h"

namespace {

using qx::com::ComPtr;

class RatioTarget
    : public qx::com::ComObject<qx::com::MultiThreaded, qx::com::Chain<IRatioTarget, IDispatch>> {
 public:
  explicit RatioTarget(ITypeInfo *info) : info_(info) {}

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
    return DispInvoke(static_cast<IRatioTarget *>(this), info_.Get(), id, flags, params, result, exception,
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
  ComPtr<ITypeInfo> info_;
  LONG count_ = 7;
};

ComPtr<ITypeInfo> TargetTypeInfo() {
  ComPtr<ITypeLib> library;
  ComPtr<ITypeInfo> info;
  if (FAILED(LoadTypeLibEx(qxtest::WindowsPathOf(QX_INVOKE_RATIO_TLB).c_str(), REGKIND_NONE,
                           library.GetAddressOf())) ||
      FAILED(library->GetTypeInfoOfGuid(__uuidof(IRatioTarget), info.GetAddressOf()))) {
    std::fprintf(stderr, "cannot load %s\n", QX_INVOKE_RATIO_TLB);
    std::exit(1);
  }
  return info;
}

void Report(const char *name, const CallTiming &timing) {
  std::printf("%-22s direct %8.1f ns   Invoke %8.1f ns   ratio %6.1fx\n", name, timing.baselineNanoseconds,
              timing.measuredNanoseconds, timing.Ratio());
}

}  // namespace

int main() {
  ComPtr<ITypeInfo> info = TargetTypeInfo();
  {
    ComPtr<RatioTarget> object = qx::com::MakeObject<RatioTarget>(info.Get());
    IRatioTarget *volatile opaque = object.Get();  // no devirtualised direct calls
    IRatioTarget *target = opaque;

    LONG count = 0;
    DISPPARAMS none{};
    Report("property get", TimeAgainstBaseline([&] { (void)target->get_Count(&count); },
                                               [&] {
                                                 VARIANT result;
                                                 (void)target->Invoke(1, IID_NULL, 0, DISPATCH_PROPERTYGET,
                                                                      &none, &result, nullptr, nullptr);
                                               }));

    VARIANT item;
    item.vt = VT_I4;
    item.lVal = 3;
    VARIANT args[2];  // last argument first
    args[0].vt = VT_I4;
    args[0].lVal = 5;
    args[1] = item;
    DISPPARAMS params{args, nullptr, 2, 0};
    LONG combined = 0;
    Report("VARIANT, long method", TimeAgainstBaseline([&] { (void)target->Combine(item, 5, &combined); },
                                                       [&] {
                                                         VARIANT result;
                                                         (void)target->Invoke(2, IID_NULL, 0, DISPATCH_METHOD,
                                                                              &params, &result, nullptr,
                                                                              nullptr);
                                                       }));
  }
  return 0;
}
