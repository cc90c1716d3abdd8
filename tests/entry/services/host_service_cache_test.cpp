#include <gtest/gtest.h>

#include "qxtest/host_fixture.h"

namespace qxOpenAppHook::testing {
namespace {

using qx::com::ComPtr;

using HostServiceCacheTest = HostFixture;

int ServiceRequests(qx::host::Host &host) { return static_cast<int>(host.Calls().CallsTo("Root").size()); }

TEST_F(HostServiceCacheTest, ServicesAreFetchedOnceAndHeldAsTheirInterfaces) {
  ComPtr<IqxPlayback> playback = Cache().Playback();
  ASSERT_TRUE(playback);
  EXPECT_EQ(static_cast<IqxPlayback *>(&Host().Playback()), playback.Get());
  EXPECT_EQ(Cache().Playback(), playback);
  EXPECT_EQ(ServiceRequests(Host()), 1);

  EXPECT_EQ(static_cast<IqxObjectTree *>(&Host().Tree()), Cache().ObjectTree().Get());
  EXPECT_EQ(static_cast<IqxSyntaxService *>(&Host().Syntax()), Cache().Syntax().Get());
  EXPECT_EQ(static_cast<IqxScriptObjects *>(&Host().Scripts()), Cache().ScriptObjects().Get());
  EXPECT_EQ(static_cast<IqxMessages *>(&Host().Messages()), Cache().Messages().Get());
  EXPECT_EQ(static_cast<IqxStateQuery *>(&Host().States()), Cache().StateQuery().Get());
  EXPECT_EQ(static_cast<IqxNotificationSwitch *>(&Host().Notifications()),
            Cache().NotificationSwitch().Get());
  EXPECT_TRUE(Cache().Progress());
  EXPECT_TRUE(Cache().Options());
  EXPECT_EQ(ServiceRequests(Host()), 9);
}

TEST_F(HostServiceCacheTest, MissingServiceAnswersEmptyAndClearFetchesAgain) {
  ComPtr<IqxMessages> messages = Cache().Messages();
  Host().RemoveService(__uuidof(IqxMessages));
  EXPECT_EQ(Cache().Messages(), messages) << "held until cleared";
  Cache().Clear();
  EXPECT_FALSE(Cache().Messages());
  EXPECT_TRUE(Cache().Root());
}

TEST_F(HostServiceCacheTest, TheLastUserDestroysTheCache) {
  HostServiceCache *first = HostServiceCache::Current();
  HostServiceCache::AddUser(Host().Root());
  EXPECT_EQ(HostServiceCache::Current(), first);
  HostServiceCache::RemoveUser();
  EXPECT_EQ(HostServiceCache::Current(), first);
  HostServiceCache::RemoveUser();
  EXPECT_EQ(HostServiceCache::Current(), nullptr);
  HostServiceCache::RemoveUser();            // one too many changes nothing
  HostServiceCache::AddUser(Host().Root());  // the fixture's user again
  EXPECT_NE(HostServiceCache::Current(), nullptr);
}

}  // namespace
}  // namespace qxOpenAppHook::testing
