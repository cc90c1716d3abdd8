// The library's load and unload with the steps of the parts it is composed
// of: they run once the type libraries are in, in order, a refusing one
// ends the load, and every undoing runs at unload in reverse. The entry's
// own copy is driven here with the handle of the built module, so that it
// finds the type libraries beside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/open_apps_module.h"
#include "entry/services/type_library_registry.h"
#include "module/library_lifetime.h"
#include "qxpagedialogs.h"
#include "qxtest/environment.h"
#include "qxtest/windows_path.h"
#include "webcontrols/pagedialogs/page_dialog_description_utils.h"

namespace qxOpenApps {
namespace {

using qxtest::W;

// The hooks are plain functions without arguments, so they record into these globals, which SetUp
// resets for each test.
std::vector<std::string> steps;
bool refuseSecond = false;

bool TypeLibrariesAreIn() {
  TypeInfoHolder *holder = nullptr;
  return SUCCEEDED(
      TypeLibraryRegistry::Instance().AcquireTypeInfoHolder(__uuidof(IqxPromptDialogProperties), &holder));
}

BOOL AttachFirst() noexcept {
  // The recorded text itself depends on the registry, so a hook that runs too early fails the
  // comparison of the whole list.
  steps.push_back(TypeLibrariesAreIn() ? "attach first" : "attach first without type libraries");
  return TRUE;
}
BOOL AttachSecond() noexcept {
  steps.push_back("attach second");
  // Returning FALSE is how a step refuses the load.
  return !refuseSecond;
}
BOOL AttachThird() noexcept {
  steps.push_back("attach third");
  return TRUE;
}
void DetachFirst() noexcept { steps.push_back("detach first"); }
void DetachSecond() noexcept { steps.push_back("detach second"); }
void DetachThird() noexcept { steps.push_back("detach third"); }

constexpr LifetimeHook kHooks[] = {
    {AttachFirst, DetachFirst}, {AttachSecond, DetachSecond}, {AttachThird, DetachThird}};

class LibraryLifetimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    steps.clear();
    refuseSecond = false;
    // Without the variable, the product folder is worked out from the place of the loaded module,
    // here the build's product folder.
    qxtest::WriteVariable(W("Quorvix10_Product_Path").c_str(), std::nullopt);
    module_ =
        LoadLibraryW((qxtest::WindowsPathOf(QX_PRODUCT_DIR) + W("\\Extensions\\qxOpenAppsWeb.pls")).c_str());
    ASSERT_NE(nullptr, module_) << GetLastError();
  }
  void TearDown() override {
    // TearDown runs even when the assertion in SetUp fails, and then there is no module to free.
    if (module_) FreeLibrary(module_);
  }

  // Calls this program's copy of the entry point directly, so a test chooses the hooks and decides
  // when attach and detach happen.
  BOOL Notify(DWORD reason, LifetimeHooks hooks) {
    return CqxOpenAppsModule::Instance().DllMain(module_, reason, nullptr, hooks);
  }

  // As a member, the guard saves both variables before SetUp deletes one, and restores them after
  // TearDown. Attaching also writes them.
  qxtest::EnvironmentGuard guard_{{W("Quorvix10_Product_Path"), W("PATH")}};
  HMODULE module_ = nullptr;
};

TEST_F(LibraryLifetimeTest, StepsRunAfterTheTypeLibrariesAndAreUndoneInReverse) {
  EXPECT_TRUE(Notify(DLL_PROCESS_ATTACH, kHooks));
  EXPECT_TRUE(Notify(DLL_PROCESS_DETACH, kHooks));
  EXPECT_EQ((std::vector<std::string>{"attach first", "attach second", "attach third", "detach third",
                                      "detach second", "detach first"}),
            steps);
}

// "detach third" is expected although "attach third" never ran: after a refusal the detach still
// undoes the complete list. A detach hook must therefore cope with an attach that was refused or
// never reached.
TEST_F(LibraryLifetimeTest, ARefusingStepEndsTheLoadAndEveryStepIsUndone) {
  refuseSecond = true;
  EXPECT_FALSE(Notify(DLL_PROCESS_ATTACH, kHooks));
  EXPECT_TRUE(Notify(DLL_PROCESS_DETACH, kHooks));
  EXPECT_EQ((std::vector<std::string>{"attach first", "attach second", "detach third", "detach second",
                                      "detach first"}),
            steps);
}

// Uses the library's real hooks instead of the recording ones. The name lookups work between
// attach and detach, and afterwards return E_UNEXPECTED, so callers must not ask for names once
// the library is unloaded.
TEST_F(LibraryLifetimeTest, ThePageDialogNamesLiveFromLoadToUnload) {
  qx::com::WString name;
  ASSERT_TRUE(Notify(DLL_PROCESS_ATTACH, ModuleLifetimeHooks()));
  EXPECT_EQ(S_OK, qxCrPageDialogDescriptionUtils::GetTextFieldTypeName(2, name));
  EXPECT_EQ(W("tftNativeTextfieldViews"), name);
  EXPECT_EQ(S_OK, qxCrPageDialogDescriptionUtils::GetBrowserTypeName(2, name));
  EXPECT_EQ(W("btViewBased"), name);
  EXPECT_TRUE(Notify(DLL_PROCESS_DETACH, ModuleLifetimeHooks()));
  EXPECT_EQ(E_UNEXPECTED, qxCrPageDialogDescriptionUtils::GetTextFieldTypeName(2, name));
  EXPECT_EQ(E_UNEXPECTED, qxCrPageDialogDescriptionUtils::GetBrowserTypeName(2, name));
}

}  // namespace
}  // namespace qxOpenApps
