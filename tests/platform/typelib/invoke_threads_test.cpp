// Type infos are handed to any thread: the first invocations of a member,
// which build its call description, may run at the same time.
#include <atomic>
#include <thread>
#include <vector>

#include "qxcom/variant.h"
#include "test_calculator.h"

namespace typelib_test {
namespace {

TEST(InvokeThreads, ConcurrentFirstCallsAllSucceed) {
  constexpr int kThreads = 8;
  constexpr int kCalls = 200;
  ComPtr<ITypeLib> library = LoadTestLibrary();  // fresh: no call description built yet
  ComPtr<ITypeInfo> info = TypeInfoOf(library.Get(), __uuidof(IScientificCalculator));
  std::atomic<int> ready{0};
  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      ComPtr<TestCalculator> object = qx::com::MakeObject<TestCalculator>(info.Get());
      object->value = t;
      ++ready;
      while (ready < kThreads) std::this_thread::yield();
      for (int i = 0; i < kCalls; ++i) {
        VARIANT args[] = {qx::com::Variant::Int(i), qx::com::Variant::Int(t)};  // Add(t, i)
        DISPPARAMS params{args, nullptr, 2, 0};
        qx::com::Variant sum, value;
        DISPPARAMS none{};
        if (object->Invoke(2, IID_NULL, 0, DISPATCH_METHOD, &params, sum.Out(), nullptr, nullptr) != S_OK ||
            sum.lVal != t + i)
          ++failures;
        if (object->Invoke(1, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, value.Out(), nullptr, nullptr) !=
                S_OK ||
            value.lVal != t)
          ++failures;
      }
    });
  }
  for (auto &thread : threads) thread.join();
  EXPECT_EQ(0, failures.load());
}

}  // namespace
}  // namespace typelib_test
