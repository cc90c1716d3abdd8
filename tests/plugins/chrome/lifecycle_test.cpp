// Initialize and Finalize: the shared service cache and its users, the
// recording analyzer, and the hook library's type library.
#include <filesystem>

#include "chrome_fixture.h"
#include "entry/services/host_service_cache.h"
#include "qxtest/windows_path.h"

namespace qx::host::testing {
namespace {

const qx::com::WString kHookTypeLibrary = OLESTR("{6C1D3E52-8A4B-4F07-9B6E-2D5C7A1F0E31}");

using qxOpenApps::HostServiceCache;

TEST_F(ChromePluginTest, TheCacheComesWithTheFirstUserAndGoesWithTheLast) {
  EXPECT_EQ(nullptr, HostServiceCache::Current());
  ComPtr<IrzBasePlugin> second;
  ASSERT_EQ(S_OK, qxOpenApps::CqxCrOpenAppPlugin::Create(second.ReleaseAndGetAddressOf()));
  Initialize();
  HostServiceCache *cache = HostServiceCache::Current();
  ASSERT_NE(nullptr, cache);
  EXPECT_EQ(host().Root(), cache->Root().Get());
  EXPECT_EQ(S_OK, second->Initialize(host().Root()));
  EXPECT_EQ(cache, HostServiceCache::Current());

  EXPECT_EQ(S_OK, plugin_->Finalize());
  initialized_ = false;
  EXPECT_EQ(cache, HostServiceCache::Current());
  // A second finalisation of the same object takes no other user's place.
  EXPECT_EQ(S_OK, plugin_->Finalize());
  EXPECT_EQ(cache, HostServiceCache::Current());
  EXPECT_EQ(S_OK, second->Finalize());
  EXPECT_EQ(nullptr, HostServiceCache::Current());
}

TEST_F(ChromePluginTest, ReleasedServicesAreFetchedAgainOnTheirNextUse) {
  Initialize();
  HostServiceCache *cache = HostServiceCache::Current();
  ASSERT_TRUE(cache->Held<IqxOptions>());
  ASSERT_TRUE(cache->Held<IqxObjectTree>());
  // The module-information service is held as its declared interface.
  EXPECT_EQ(static_cast<IqxProcesses *>(processes_), cache->Held<IqxProcesses>().Get());
  host().Calls().Clear();
  ASSERT_TRUE(cache->Held<IqxOptions>());
  EXPECT_TRUE(host().Calls().CallsTo("Root").empty());

  EXPECT_EQ(S_OK, plugin_->ReleaseServices());
  ASSERT_TRUE(cache->Held<IqxOptions>());
  ASSERT_TRUE(cache->Held<IqxObjectTree>());
  EXPECT_EQ(2u, host().Calls().CallsTo("Root").size());
}

TEST_F(ChromePluginTest, TheAnalyzerIsOnBetweenInitializeAndFinalizeAndSwitchedByNotifications) {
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
  EXPECT_EQ(S_OK, plugin_->Finalize());
  initialized_ = false;
  EXPECT_EQ(0u, recorder_->ComponentCount());
}

TEST_F(ChromePluginTest, ANotificationReturnsAFailedSwitch) {
  Initialize();
  EXPECT_EQ(S_OK, plugin_->Notify(5));
  host().RemoveService(kRecorderService);
  EXPECT_EQ(E_NOINTERFACE, plugin_->Notify(3));
  EXPECT_EQ(S_OK, plugin_->Notify(4));
}

TEST_F(ChromePluginTest, InitializeRegistersTheHookTypeLibraryBesideTheModuleWhenThereIsOne) {
  // The module is this program: its folder is where the plug-in looks.
  const std::filesystem::path beside = std::filesystem::path(QX_PROGRAM_DIR) / "qxCrHook.dll";
  const qx::com::WString besidePath = qxtest::WindowsPathOf(beside.string());
  std::filesystem::remove(beside);
  // (Under Wine the registry outlives the program: the library loaded from
  // the product folder by other tests may have registered its neighbour.)
  Initialize();
  EXPECT_NE(besidePath, RegisteredTypeLibraryPath(kHookTypeLibrary));
  EXPECT_EQ(S_OK, plugin_->Finalize());
  initialized_ = false;

  std::filesystem::copy_file(std::filesystem::path(QX_PRODUCT_DIR) / "Extensions" / "qxCrHook.dll", beside);
  Initialize();
  EXPECT_EQ(besidePath, RegisteredTypeLibraryPath(kHookTypeLibrary));
  std::filesystem::remove(beside);
}

}  // namespace
}  // namespace qx::host::testing
