// The main of every test program: GoogleTest's, with one check after each
// test that it released every COM object it made, so the module could unload.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "qxcom/module_lock.h"

namespace {

class ModuleLockCheck : public ::testing::EmptyTestEventListener {
  // Runs once the test's fixture is destroyed, and counts as part of the test.
  void OnTestEnd(const ::testing::TestInfo &) override {
    EXPECT_EQ(qx::com::ModuleLock::Count(), 0) << "a COM object outlived its test";
  }
};

}  // namespace

int main(int argc, char **argv) {
  ::testing::InitGoogleMock(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ModuleLockCheck);
  return RUN_ALL_TESTS();
}
