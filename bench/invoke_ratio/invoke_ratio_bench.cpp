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
#include "invoke_target_object.h"

namespace {

using qx::com::ComPtr;

void Report(const char *name, const CallTiming &timing) {
  std::printf("%-22s direct %8.1f ns   Invoke %8.1f ns   ratio %6.1fx\n", name, timing.baselineNanoseconds,
              timing.measuredNanoseconds, timing.Ratio());
}

}  // namespace

int main() {
  {
    ComPtr<qxbench::InvokeTargetObject> object = qxbench::MakeInvokeTarget();
    IBenchTarget *volatile opaque = object.Get();  // no devirtualised direct calls
    IBenchTarget *target = opaque;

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
