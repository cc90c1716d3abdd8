// Invoke by DISPID (through DispInvoke and the type library) and
// GetIDsOfNames, each against the direct vtable call it stands for.
#include <benchmark/benchmark.h>
#include <ffi.h>

#include <string>

#include <oleauto.h>

#include "invoke_target_object.h"
#include "qxcom/object.h"
#include "qxcom/variant.h"
#include "ratio_reporter.h"

namespace {

using qx::com::ComPtr;

// The object behind an IBenchTarget pointer the compiler cannot see through.
class Target {
 public:
  IBenchTarget *Get() {
    IBenchTarget *volatile opaque = object_.Get();  // no devirtualised direct calls
    return opaque;
  }

 private:
  ComPtr<qxbench::InvokeTargetObject> object_ = qxbench::MakeInvokeTarget();
};

void PropertyGetDirect(benchmark::State &state) {
  Target target;
  IBenchTarget *object = target.Get();
  for (auto _ : state) {
    LONG count = 0;
    benchmark::DoNotOptimize(object->get_Count(&count));
    benchmark::DoNotOptimize(count);
  }
}
BENCHMARK(PropertyGetDirect)->Name("PropertyGet/Direct");

void PropertyGetInvoke(benchmark::State &state) {
  Target target;
  IBenchTarget *object = target.Get();
  DISPPARAMS none{};
  for (auto _ : state) {
    VARIANT result;
    benchmark::DoNotOptimize(
        object->Invoke(1, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr));
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(PropertyGetInvoke)->Name("PropertyGet/Invoke");

// The same slot called through libffi and nothing else: the part of the
// invocation cost that is libffi's own.
void PropertyGetLibffi(benchmark::State &state) {
  Target target;
  IBenchTarget *object = target.Get();
  ffi_type *types[] = {&ffi_type_pointer, &ffi_type_pointer};
  ffi_cif cif;
  if (ffi_prep_cif(&cif, FFI_DEFAULT_ABI, 2, &ffi_type_sint32, types) != FFI_OK) std::abort();
  void *slot = (*reinterpret_cast<void ***>(object))[7];
  for (auto _ : state) {
    LONG count = 0;
    LONG *out = &count;
    void *self = object;
    void *values[] = {&self, &out};
    ffi_arg result;
    ffi_call(&cif, FFI_FN(slot), &result, values);
    benchmark::DoNotOptimize(count);
  }
}
BENCHMARK(PropertyGetLibffi)->Name("PropertyGet/LibffiCallAlone");

void MethodDirect(benchmark::State &state) {
  Target target;
  IBenchTarget *object = target.Get();
  const qx::com::Variant item = qx::com::Variant::Int(3);
  for (auto _ : state) {
    LONG combined = 0;
    benchmark::DoNotOptimize(object->Combine(item, 5, &combined));
    benchmark::DoNotOptimize(combined);
  }
}
BENCHMARK(MethodDirect)->Name("VariantAndLongMethod/Direct");

void MethodInvoke(benchmark::State &state) {
  Target target;
  IBenchTarget *object = target.Get();
  VARIANT args[2];  // last argument first
  args[0].vt = VT_I4;
  args[0].lVal = 5;
  args[1].vt = VT_I4;
  args[1].lVal = 3;
  DISPPARAMS params{args, nullptr, 2, 0};
  for (auto _ : state) {
    VARIANT result;
    benchmark::DoNotOptimize(
        object->Invoke(2, IID_NULL, 0, DISPATCH_METHOD, &params, &result, nullptr, nullptr));
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(MethodInvoke)->Name("VariantAndLongMethod/Invoke");

// The name lookup stands in for the property get a script would have made
// by name; its baseline is the direct property get.
BENCHMARK(PropertyGetDirect)->Name("GetIDsOfNames/Direct");

void NamesLookup(benchmark::State &state) {
  Target target;
  IBenchTarget *object = target.Get();
  OLECHAR name[] = u"combine";
  LPOLESTR names[] = {name};
  for (auto _ : state) {
    DISPID id = 0;
    benchmark::DoNotOptimize(object->GetIDsOfNames(IID_NULL, names, 1, 0, &id));
    benchmark::DoNotOptimize(id);
  }
}
BENCHMARK(NamesLookup)->Name("GetIDsOfNames/Lookup");

}  // namespace

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
