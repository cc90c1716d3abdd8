// Initialize and Finalize: the recording analyzer, the hook library's type
// library, and the host service cache, which the Opera plug-in does not own:
// its test objects make one from the plug-in's root on first use while no
// Chrome or Safari plug-in keeps one, and its finalisation takes such a cache
// down unless an owner has taken it over.
#include <filesystem>

#include "entry/services/host_service_cache.h"
#include "opera_fixture.h"
#include "plugins/chrome/cr_open_app_plugin.h"
#include "qxtest/windows_path.h"

namespace qx::host::testing {
namespace {

const qx::com::WString kHookTypeLibrary = OLESTR("{A81E3ADA-D6B8-4905-8CE2-19BD457B3E70}");

using qxOpenApps::HostServiceCache;

// What a test object does first: it asks for a service.
HostServiceCache *UsedByATestObject() {
  EXPECT_TRUE(qxOpenApps::HostService<IqxOptions>());
  return HostServiceCache::Current();
}

class OperaLifecycleTest : public OperaPluginTest {
 protected:
  void SetUp() override {
    OperaPluginTest::SetUp();
    ASSERT_EQ(S_OK, qxOpenApps::CqxCrOpenAppPlugin::Create(chrome_.ReleaseAndGetAddressOf()));
  }
  void TearDown() override {
    chrome_.Reset();
    OperaPluginTest::TearDown();
    EXPECT_EQ(nullptr, HostServiceCache::Current());
  }

  ComPtr<IrzBasePlugin> chrome_;
};

TEST_F(OperaLifecycleTest, AloneItsTestObjectsMakeTheCacheFromItsRootAndItsFinalizeTakesItDown) {
  Initialize();
  EXPECT_EQ(nullptr, HostServiceCache::Current()) << "the plug-in makes no cache itself";
  HostServiceCache *made = UsedByATestObject();
  ASSERT_NE(nullptr, made);
  EXPECT_EQ(host().Root(), made->Root().Get());
  EXPECT_EQ(made, UsedByATestObject()) << "one cache";
  Finalize();
  EXPECT_EQ(nullptr, HostServiceCache::Current());
  EXPECT_FALSE(qxOpenApps::HostService<IqxOptions>()) << "no cache is made after the plug-in left";
  EXPECT_EQ(nullptr, HostServiceCache::Current());
}

TEST_F(OperaLifecycleTest, TheCacheOfAnInitialisedChromeIsUsedAndOutlivesTheOperaFinalize) {
  ASSERT_EQ(S_OK, chrome_->Initialize(host().Root()));
  HostServiceCache *chromes = HostServiceCache::Current();
  Initialize();
  EXPECT_EQ(chromes, UsedByATestObject());
  Finalize();
  EXPECT_EQ(chromes, HostServiceCache::Current());
  EXPECT_EQ(S_OK, chrome_->Finalize());
}

TEST_F(OperaLifecycleTest, AChromeThatComesLaterTakesTheCacheOverAndTheLastToLeaveTakesItDown) {
  for (const bool chromeLeavesFirst : {true, false}) {
    SCOPED_TRACE(chromeLeavesFirst ? "Chrome leaves first" : "Opera leaves first");
    Initialize();
    HostServiceCache *made = UsedByATestObject();
    ASSERT_EQ(S_OK, chrome_->Initialize(host().Root()));
    EXPECT_EQ(made, HostServiceCache::Current());
    if (chromeLeavesFirst) {
      EXPECT_EQ(S_OK, chrome_->Finalize());
      EXPECT_EQ(nullptr, HostServiceCache::Current());
      EXPECT_NE(nullptr, UsedByATestObject()) << "Opera's test objects make a new one";
      Finalize();
    } else {
      Finalize();
      EXPECT_EQ(made, HostServiceCache::Current()) << "Chrome uses it";
      EXPECT_EQ(S_OK, chrome_->Finalize());
    }
    EXPECT_EQ(nullptr, HostServiceCache::Current());
  }
}

TEST_F(OperaLifecycleTest, ReleaseServicesLeavesTheCacheAsItIsAndASecondFinalizeChangesNothing) {
  Initialize();
  HostServiceCache *made = UsedByATestObject();
  host().Calls().Clear();
  EXPECT_EQ(S_OK, plugin_->ReleaseServices());
  EXPECT_TRUE(made->Held<IqxOptions>());
  EXPECT_TRUE(host().Calls().CallsTo("Root").empty()) << "nothing fetched again";

  ASSERT_EQ(S_OK, chrome_->Initialize(host().Root()));
  Finalize();
  EXPECT_EQ(S_OK, plugin_->Finalize());
  EXPECT_EQ(made, HostServiceCache::Current()) << "a finalisation without initialisation takes nothing down";
  EXPECT_EQ(S_OK, chrome_->Finalize());
}

TEST_F(OperaLifecycleTest, TheAnalyzerIsOnBetweenInitializeAndFinalizeAndSwitchedByNotifications) {
  Initialize();
  EXPECT_EQ(1u, recorder_->ComponentCount());
  const struct {
    LONG code;
    size_t components;
  } steps[] = {{4, 1}, {5, 0}, {5, 0}, {4, 0}, {3, 1}, {3, 1}, {0, 1}};
  for (const auto &step : steps) {
    EXPECT_EQ(S_OK, plugin_->Notify(step.code)) << step.code;
    EXPECT_EQ(step.components, recorder_->ComponentCount()) << step.code;
  }
  // Chrome's switch is its own: Opera's finalisation leaves it on.
  ASSERT_EQ(S_OK, chrome_->Initialize(host().Root()));
  Finalize();
  EXPECT_EQ(1u, recorder_->ComponentCount());
  EXPECT_EQ(S_OK, chrome_->Finalize());
  EXPECT_EQ(0u, recorder_->ComponentCount());

  Initialize();
  EXPECT_EQ(S_OK, plugin_->Notify(5));
  host().RemoveService(kRecorderService);
  EXPECT_EQ(E_NOINTERFACE, plugin_->Notify(3)) << "a failed switch is answered";
  EXPECT_EQ(S_OK, plugin_->Notify(4));
}

TEST_F(OperaLifecycleTest, InitializeRegistersThePrestoHookTypeLibraryBesideTheModuleWhenThereIsOne) {
  // The module is this program: its folder is where the plug-in looks.
  const std::filesystem::path beside = std::filesystem::path(QX_PROGRAM_DIR) / "qxOperaHook.dll";
  const qx::com::WString besidePath = qxtest::WindowsPathOf(beside.string());
  std::filesystem::remove(beside);
  Initialize();
  EXPECT_NE(besidePath, RegisteredTypeLibraryPath(kHookTypeLibrary));
  Finalize();

  std::filesystem::copy_file(std::filesystem::path(QX_PRODUCT_DIR) / "Extensions" / "qxOperaHook.dll",
                             beside);
  Initialize();
  EXPECT_EQ(besidePath, RegisteredTypeLibraryPath(kHookTypeLibrary));
  std::filesystem::remove(beside);
}

}  // namespace
}  // namespace qx::host::testing
