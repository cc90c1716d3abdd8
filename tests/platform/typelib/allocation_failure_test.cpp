// Allocations that fail inside LoadTypeLibEx and DispInvoke, each in turn:
// the call answers E_OUTOFMEMORY (and leaks nothing, which the sanitizer
// build checks), never lets the exception out, and a later call works.
#include <cstdlib>
#include <new>

#include "qxcom/variant.h"
#include "test_calculator.h"

namespace {

// How many more allocations of this thread may succeed; -1 for all.
thread_local long allocationsLeft = -1;
thread_local bool allocationRefused = false;

}  // namespace

// This program's allocations, the platform layer's among them, come here,
// in every form but the over-aligned ones.
void *operator new(std::size_t size) {
  if (allocationsLeft == 0) {
    allocationRefused = true;
    throw std::bad_alloc();
  }
  if (allocationsLeft > 0) --allocationsLeft;
  if (void *block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}
void *operator new(std::size_t size, const std::nothrow_t &) noexcept {
  try {
    return operator new(size);
  } catch (const std::bad_alloc &) {
    return nullptr;
  }
}
void *operator new[](std::size_t size) { return operator new(size); }
void *operator new[](std::size_t size, const std::nothrow_t &tag) noexcept { return operator new(size, tag); }
// The blocks came from malloc above; the compiler, seeing operator new's
// block reach free, takes it for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void *block) noexcept { std::free(block); }
void operator delete(void *block, std::size_t) noexcept { std::free(block); }
void operator delete(void *block, const std::nothrow_t &) noexcept { std::free(block); }
void operator delete[](void *block) noexcept { std::free(block); }
void operator delete[](void *block, std::size_t) noexcept { std::free(block); }
void operator delete[](void *block, const std::nothrow_t &) noexcept { std::free(block); }
#pragma GCC diagnostic pop

namespace typelib_test {
namespace {

// Runs the call with the first allocation refused, then the second, and so
// on until one run needs no refusal: that one must succeed, every other one
// answer E_OUTOFMEMORY.
template <typename Call>
void RefuseEachAllocationInTurn(const char *what, Call call) {
  for (long allowed = 0;; ++allowed) {
    allocationRefused = false;
    allocationsLeft = allowed;
    HRESULT hr = E_UNEXPECTED;
    try {
      hr = call();
    } catch (...) {
      allocationsLeft = -1;
      ADD_FAILURE() << what << ": an exception left the call when allocation " << allowed << " failed";
      return;
    }
    allocationsLeft = -1;
    if (!allocationRefused) {
      EXPECT_EQ(S_OK, hr) << what << " with every allocation granted";
      return;
    }
    EXPECT_EQ(E_OUTOFMEMORY, hr) << what << " when allocation " << allowed << " failed";
  }
}

TEST(AllocationFailure, LoadTypeLibExFromAFileAndAModule) {
  for (const char *path : {QX_TYPELIB_TEST_TLB, QX_TYPELIB_TEST_MODULE}) {
    const qx::com::WString windowsPath = qxtest::WindowsPathOf(path);
    RefuseEachAllocationInTurn(path, [&] {
      ITypeLib *library = nullptr;
      const HRESULT hr = LoadTypeLibEx(windowsPath.c_str(), REGKIND_NONE, &library);
      if (library) library->Release();
      return hr;
    });
  }
}

TEST(AllocationFailure, DispInvokeCoercingAnArgument) {
  ComPtr<ITypeLib> library = LoadTestLibrary();
  ComPtr<TestCalculator> calculator =
      qx::com::MakeObject<TestCalculator>(TypeInfoOf(library.Get(), __uuidof(IScientificCalculator)).Get());
  ASSERT_TRUE(calculator);
  RefuseEachAllocationInTurn("Add(2, \"5\")", [&] {
    qx::com::Variant args[2] = {qx::com::Variant::Text(OLESTR("5")), qx::com::Variant::Double(2)};
    DISPPARAMS params = {args, nullptr, 2, 0};
    qx::com::Variant result;
    const HRESULT hr = calculator->Invoke(2, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, &result,
                                          nullptr, nullptr);
    if (SUCCEEDED(hr)) {
      EXPECT_EQ(7, result.lVal);
    }
    return hr;
  });
}

}  // namespace
}  // namespace typelib_test
