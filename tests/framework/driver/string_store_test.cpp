// A text that the driver cannot store is a bad result of its own site. This
// program's large allocations fail while a test asks for it; the strings
// of the automation layer come from elsewhere, so only the driver's copy of
// the text is refused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "framework/driver/disp_driver.h"
#include "qxtest/failure_of.h"
#include "qxtest/scripted_element.h"

namespace {

// Allocations of at least this many bytes fail; none when zero.
thread_local std::size_t refusedSize = 0;

}  // namespace

void *operator new(std::size_t size) {
  if (refusedSize != 0 && size >= refusedSize) throw std::bad_alloc();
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

namespace qxOpenAppHook::testing {
namespace {

TEST(DispDriverStringStore, ATextThatCannotBeStoredIsABadResultOfItsOwnSite) {
  constexpr std::size_t kLength = 1 << 20;
  auto element = qx::com::MakeObject<ScriptedElement>();
  const DISPID text =
      element->Add(OLESTR("text"), qx::com::Variant::Text(qx::com::WString(kLength, 'x').c_str()));
  const CqxDispDriver driver(element->AsDispatch());
  refusedSize = kLength;
  auto failure = FailureOf<CqxBadHRInvokeException>([&] { driver.GetString(text); });
  refusedSize = 0;
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->Result(), static_cast<HRESULT>(ERROR_NOT_ENOUGH_MEMORY));
  EXPECT_EQ(LocationShown(failure->Details()), 2209);
  EXPECT_EQ(driver.GetString(text).size(), kLength) << "a later read works";
}

}  // namespace
}  // namespace qxOpenAppHook::testing
