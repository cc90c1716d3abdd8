// The registrator as GetPluginRegistrator hands it out, called in-process.
#include <gtest/gtest.h>

#include "module/get_plugin_registrator.h"
#include "qxcom/module_lock.h"
#include "registrator_expectations.h"

namespace {

using qx::com::ComPtr;

// Each test gets a registrator of its own. The smart pointer gives it back when the fixture is
// destroyed, which the module lock counts in the tests below depend on.
class RegistratorTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so the tests may use registrator_
  // without checking it.
  void SetUp() override { ASSERT_EQ(S_OK, GetPluginRegistrator(registrator_.ReleaseAndGetAddressOf())); }
  ComPtr<IrzExtensionRegistrator> registrator_;
};

TEST_F(RegistratorTest, AnswersEverySlotAsTheHostExpects) {
  qxtest::ExpectLibraryRegistrator(registrator_.Get());
}

TEST_F(RegistratorTest, RejectsIndexesOutOfRangeWithoutWriting) {
  qxtest::ExpectIndexesChecked(registrator_.Get());
}

TEST_F(RegistratorTest, AnswersItsKeyItemInterfaceAsTheSameObject) {
  auto keyItem = registrator_.Query<IrzKeyItem>();
  ASSERT_TRUE(keyItem);
  // COM compares objects by their IUnknown pointer; asking through either interface must therefore
  // give the same one.
  EXPECT_EQ(registrator_.Query<IUnknown>(), keyItem.Query<IUnknown>());
}

TEST_F(RegistratorTest, PluginsWithoutAClassAreNotAvailableAndLeaveTheOutArgumentEmpty) {
  // Safari; Silverlight (0), Chrome (1) and Opera (2) have their class.
  for (LONG index : {3}) {
    IrzBasePlugin *plugin = reinterpret_cast<IrzBasePlugin *>(&index);
    EXPECT_EQ(CLASS_E_CLASSNOTAVAILABLE, registrator_->CreatePlugin(index, &plugin)) << index;
    EXPECT_EQ(nullptr, plugin) << index;
  }
}

TEST_F(RegistratorTest, NullOutArgumentsAreRefused) {
  EXPECT_EQ(E_POINTER, registrator_->GetName(nullptr));
  EXPECT_EQ(E_POINTER, registrator_->GetPluginCount(nullptr));
  // Index 0 is valid, so the refusal can only come from the null pointer.
  EXPECT_EQ(E_POINTER, registrator_->GetPluginName(0, nullptr));
  EXPECT_EQ(E_POINTER, registrator_->CreatePlugin(0, nullptr));
}

TEST(GetPluginRegistratorTest, NullAddressIsRefused) {
  EXPECT_EQ(E_POINTER, GetPluginRegistrator(nullptr));
  // The lock count is shared by the whole process: 0 means that the refused call left no object
  // behind, and also that no earlier test did.
  EXPECT_EQ(0, qx::com::ModuleLock::Count());
}

TEST(GetPluginRegistratorTest, EachCallMakesANewRegistratorThatTheHostOwnsAlone) {
  ComPtr<IrzExtensionRegistrator> first, second;
  ASSERT_EQ(S_OK, GetPluginRegistrator(first.ReleaseAndGetAddressOf()));
  ASSERT_EQ(S_OK, GetPluginRegistrator(second.ReleaseAndGetAddressOf()));
  EXPECT_NE(first, second);
  // The count follows the living registrators: 2 here, 1 after the first is released and 0 after
  // the second. Detach gives up the pointer without releasing it, so the explicit Release drops
  // the only reference and returns 0.
  EXPECT_EQ(2, qx::com::ModuleLock::Count());
  // The host holds the only reference: its release destroys the registrator.
  EXPECT_EQ(0u, first.Detach()->Release());
  EXPECT_EQ(1, qx::com::ModuleLock::Count());
  second.Reset();
  EXPECT_EQ(0, qx::com::ModuleLock::Count());
}

}  // namespace
