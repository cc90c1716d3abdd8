// Initialize and Finalize: the service cache the Safari plug-in shares with
// the Chrome plug-in, which the last of them to finalise destroys, each
// plug-in object one of its users; the recording analyzer is never switched.
#include "entry/services/host_service_cache.h"
#include "plugins/chrome/cr_open_app_plugin.h"
#include "safari_fixture.h"

namespace qx::host::testing {
namespace {

using qxOpenApps::HostServiceCache;

TEST_F(SafariPluginTest, TheCacheSharedWithChromeGoesWithTheLastOfThem) {
  ComPtr<IrzBasePlugin> chrome;
  ASSERT_EQ(S_OK, qxOpenApps::CqxCrOpenAppPlugin::Create(chrome.ReleaseAndGetAddressOf()));
  ASSERT_EQ(S_OK, chrome->Initialize(host().Root()));
  HostServiceCache *cache = HostServiceCache::Current();
  ASSERT_NE(nullptr, cache);
  Initialize();
  EXPECT_EQ(cache, HostServiceCache::Current()) << "Safari joins Chrome's cache";

  EXPECT_EQ(S_OK, chrome->Finalize());
  EXPECT_EQ(cache, HostServiceCache::Current());
  EXPECT_EQ(host().Root(), HostServiceCache::Current()->Root().Get());
  Finalize();
  EXPECT_EQ(nullptr, HostServiceCache::Current());
  // A finalisation without an initialisation takes no other user's place.
  Initialize();
  EXPECT_EQ(S_OK, chrome->Initialize(host().Root()));
  Finalize();
  Finalize();
  EXPECT_NE(nullptr, HostServiceCache::Current());
  EXPECT_EQ(S_OK, chrome->Finalize());
  EXPECT_EQ(nullptr, HostServiceCache::Current());
}

TEST_F(SafariPluginTest, EachPluginObjectIsOneUserHoweverOftenItIsInitialised) {
  const struct {
    const char *name;
    HRESULT (*create)(IrzBasePlugin **);
  } plugins[] = {{"Chrome", qxOpenApps::CqxCrOpenAppPlugin::Create},
                 {"Safari", qxOpenApps::CqxSafariSupportPlugin::Create}};
  for (const auto &plugin : plugins) {
    SCOPED_TRACE(plugin.name);
    ComPtr<IrzBasePlugin> object;
    ASSERT_EQ(S_OK, plugin.create(object.ReleaseAndGetAddressOf()));
    EXPECT_EQ(S_OK, object->Initialize(host().Root()));
    EXPECT_EQ(S_OK, object->Initialize(host().Root()));
    EXPECT_NE(nullptr, HostServiceCache::Current());

    EXPECT_EQ(S_OK, object->Finalize());
    EXPECT_EQ(nullptr, HostServiceCache::Current()) << "the one finalisation ends the one use";
    EXPECT_EQ(S_OK, object->Finalize());
  }
}

TEST_F(SafariPluginTest, NotificationsLeaveTheAnalyzerAlone) {
  Initialize();
  EXPECT_EQ(0u, recorder_->ComponentCount()) << "Initialize does not switch it on";
  for (LONG code : {3, 5, 3, 0}) {
    EXPECT_EQ(S_OK, plugin_->Notify(code)) << code;
    EXPECT_EQ(0u, recorder_->ComponentCount()) << code;
  }
  // Chrome's analyzer stays on through Safari's notifications.
  ComPtr<IrzBasePlugin> chrome;
  ASSERT_EQ(S_OK, qxOpenApps::CqxCrOpenAppPlugin::Create(chrome.ReleaseAndGetAddressOf()));
  ASSERT_EQ(S_OK, chrome->Initialize(host().Root()));
  ASSERT_EQ(1u, recorder_->ComponentCount());
  EXPECT_EQ(S_OK, plugin_->Notify(5));
  Finalize();
  EXPECT_EQ(1u, recorder_->ComponentCount());
  EXPECT_EQ(S_OK, chrome->Finalize());
}

}  // namespace
}  // namespace qx::host::testing
