/*
 * Checks that host services are fetched through the host's root once, then answered from a cache
 * that all users share. The host fixture provides the fake host and is itself the cache's first
 * user. Requests are counted from the calls the host records, so a repeated fetch shows up as a
 * higher number. The cache lives as long as it has users, and the tests must leave the fixture's
 * user in place.
 */
#include <gtest/gtest.h>

#include "qxtest/host_fixture.h"

namespace qxOpenAppHook::testing {
namespace {

using qx::com::ComPtr;

using HostServiceCacheTest = HostFixture;

// Every fetch asks the root for a service, so the calls recorded under "Root" are the fetches that
// the cache did not answer itself.
int ServiceRequests(qx::host::Host &host) { return static_cast<int>(host.Calls().CallsTo("Root").size()); }

TEST_F(HostServiceCacheTest, ServicesAreFetchedOnceAndHeldAsTheirInterfaces) {
  ComPtr<IqxPlayback> playback = Cache().Held<IqxPlayback>();
  ASSERT_TRUE(playback);
  EXPECT_EQ(static_cast<IqxPlayback *>(&Host().Playback()), playback.Get());
  EXPECT_EQ(Cache().Held<IqxPlayback>(), playback);
  // Two lookups of the same interface have cost one request.
  EXPECT_EQ(ServiceRequests(Host()), 1);

  EXPECT_EQ(static_cast<IqxObjectTree *>(&Host().Tree()), Cache().Held<IqxObjectTree>().Get());
  EXPECT_EQ(static_cast<IqxSyntaxService *>(&Host().Syntax()), Cache().Held<IqxSyntaxService>().Get());
  EXPECT_EQ(static_cast<IqxScriptObjects *>(&Host().Scripts()), Cache().Held<IqxScriptObjects>().Get());
  EXPECT_EQ(static_cast<IqxMessages *>(&Host().Messages()), Cache().Held<IqxMessages>().Get());
  EXPECT_EQ(static_cast<IqxStateQuery *>(&Host().States()), Cache().Held<IqxStateQuery>().Get());
  EXPECT_EQ(static_cast<IqxNotificationSwitch *>(&Host().Notifications()),
            Cache().Held<IqxNotificationSwitch>().Get());
  EXPECT_TRUE(Cache().Held<IqxProgress>());
  EXPECT_TRUE(Cache().Held<IqxOptions>());
  // One request for the playback service and one for each of the eight interfaces after it.
  EXPECT_EQ(ServiceRequests(Host()), 9);
}

TEST_F(HostServiceCacheTest, MissingServiceAnswersEmptyAndClearFetchesAgain) {
  // Has to be fetched before the service is removed, or there would be nothing held to answer
  // with.
  ComPtr<IqxMessages> messages = Cache().Held<IqxMessages>();
  Host().RemoveService(__uuidof(IqxMessages));
  EXPECT_EQ(Cache().Held<IqxMessages>(), messages) << "held until cleared";
  Cache().Clear();
  EXPECT_FALSE(Cache().Held<IqxMessages>());
  // Clear drops the held services but not the root, which later fetches still need.
  EXPECT_TRUE(Cache().Root());
}

TEST_F(HostServiceCacheTest, TheLastUserDestroysTheCache) {
  HostServiceCache *first = HostServiceCache::Current();
  // Users go from the fixture's 1 to 2, then down to 1, where the cache stays the same object, and
  // to 0, where it is destroyed.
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
