// The main of every test program: GoogleTest's, with one check after each
// test that it released every COM object it made, so the module could unload.
// On Windows each program has a desktop of its own: the windows of programs
// that run beside it (Wine gives every program of a prefix one desktop) are
// not under its points nor in its window lists.
#ifdef _WIN32
#include <windows.h>
#endif

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "qxcom/module_lock.h"

namespace {

class ModuleLockCheck : public ::testing::EmptyTestEventListener {
  // Runs once the test's fixture is destroyed, and counts as part of the test.
  void OnTestEnd(const ::testing::TestInfo &) override {
    EXPECT_EQ(qx::com::ModuleLock::Count(), 0) << "a COM object outlived its test";
  }
};

#ifdef _WIN32
bool UseDesktopOfItsOwn() {
  const std::wstring name = L"qxtest-" + std::to_wstring(GetCurrentProcessId());
  HDESK desktop = CreateDesktopW(name.c_str(), nullptr, nullptr, 0, GENERIC_ALL, nullptr);
  return desktop && SetThreadDesktop(desktop);
}
#endif

}  // namespace

int main(int argc, char **argv) {
#ifdef _WIN32
  if (!UseDesktopOfItsOwn()) {
    std::fprintf(stderr, "cannot make a desktop of the program's own: error %lu\n", GetLastError());
    return 1;
  }
#endif
  ::testing::InitGoogleMock(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ModuleLockCheck);
  return RUN_ALL_TESTS();
}
