// The root object: every core service by GUID, and a removed service missing.
#include <gmock/gmock.h>

#include "host/options/options_service.h"
#include "host_test.h"

namespace qx::host::testing {
namespace {

// The root is tested from one table of services: each row gives the GUID to ask for and the
// interface the answer must support. The first test walks the table once, the second walks it
// again for every service removed, and the last two look at unknown GUIDs, null pointers and
// reserved slots together with what the record keeps of them. A service added to the table is
// covered by both table tests without further code.
struct ServiceCase {
  const char *name;
  GUID service;
  GUID iid;  // the interface the library holds it as
};

// In most rows the service GUID is also the interface GUID. Playback and the option reader are
// asked for by a GUID of their own, so the two columns can't be merged.
const ServiceCase kServices[] = {
    {"object tree", __uuidof(IqxObjectTree), __uuidof(IqxObjectTree)},
    {"syntax", __uuidof(IqxSyntaxService), __uuidof(IqxSyntaxService)},
    {"playback", kPlaybackService, __uuidof(IqxPlayback)},
    {"state query", __uuidof(IqxStateQuery), __uuidof(IqxStateQuery)},
    {"notification switch", __uuidof(IqxNotificationSwitch), __uuidof(IqxNotificationSwitch)},
    {"object-use notification", __uuidof(IqxObjectUseNotifier), __uuidof(IqxObjectUseNotifier)},
    {"window notice", __uuidof(IqxWindowNotice), __uuidof(IqxWindowNotice)},
    {"scripting objects", __uuidof(IqxScriptObjects), __uuidof(IqxScriptObjects)},
    {"messages", __uuidof(IqxMessages), __uuidof(IqxMessages)},
    {"progress", __uuidof(IqxProgress), __uuidof(IqxProgress)},
    {"options", __uuidof(IqxOptions), __uuidof(IqxOptions)},
    {"option reader", kOptionReaderService, __uuidof(IqxOptionReader)},
};

using RootTest = HostTest;

TEST_F(RootTest, EveryServiceAnswersItsInterface) {
  auto root = ComPtr<IUnknown>(host().Root()).Query<IqxHostServices>();
  ASSERT_TRUE(root);
  for (const auto &c : kServices) {
    // Both pointers are declared inside the loop, so a failed lookup can't pass on the object of
    // the row before.
    ComPtr<IUnknown> service, held;
    EXPECT_EQ(S_OK, root->GetService(c.service, service.ReleaseAndGetAddressOf())) << c.name;
    EXPECT_EQ(S_OK, service.AsIID(c.iid, &held)) << c.name;
  }
}

TEST_F(RootTest, RemovedServiceIsMissingAndOthersStay) {
  for (const auto &removed : kServices) {
    // A new host for each removal keeps removals from adding up: with 12 services, each of the 12
    // hosts lacks exactly one and is asked for all 12.
    Host fresh;
    auto freshRoot = ComPtr<IUnknown>(fresh.Root()).Query<IqxHostServices>();
    // The root was fetched before this, so the removal has to show through a root pointer that a
    // caller already holds.
    fresh.RemoveService(removed.service);
    for (const auto &c : kServices) {
      ComPtr<IUnknown> service;
      const HRESULT hr = freshRoot->GetService(c.service, service.ReleaseAndGetAddressOf());
      const bool gone = c.service == removed.service;
      // The streamed names tell which of the 144 combinations failed.
      EXPECT_EQ(gone ? E_NOINTERFACE : S_OK, hr) << removed.name << " removed, asked for " << c.name;
      EXPECT_EQ(!gone, static_cast<bool>(service)) << removed.name << " removed, asked for " << c.name;
    }
  }
}

TEST_F(RootTest, UnknownServiceIsMissingAndEveryLookupIsRecorded) {
  auto root = ComPtr<IUnknown>(host().Root()).Query<IqxHostServices>();
  constexpr GUID kWindows = {0x463D5E7A, 0x02B6, 0x4BE5, {0xA7, 0x4C, 0x2D, 0x88, 0x5D, 0xC8, 0xD6, 0xBB}};
  ComPtr<IUnknown> service;
  EXPECT_EQ(E_NOINTERFACE, root->GetService(kWindows, service.ReleaseAndGetAddressOf()));
  EXPECT_FALSE(service);
  // The null pointer is answered with E_POINTER although the GUID is unknown too, and the lookup
  // is still recorded; that is why two equal entries are expected below.
  EXPECT_EQ(E_POINTER, root->GetService(kWindows, nullptr));
  EXPECT_THAT(host().Calls().CallsTo("Root"),
              ::testing::ElementsAre(RecordedCall{"Root", "", 11, "{463D5E7A-02B6-4BE5-A74C-2D885DC8D6BB}"},
                                     RecordedCall{"Root", "", 11, "{463D5E7A-02B6-4BE5-A74C-2D885DC8D6BB}"}));
}

TEST_F(RootTest, PlaceholderSlotsAnswerNotImplementedAndAreRecorded) {
  auto root = ComPtr<IUnknown>(host().Root()).Query<IqxHostServices>();
  EXPECT_EQ(E_NOTIMPL, root->Reserved3());
  EXPECT_EQ(E_NOTIMPL, root->Reserved10());
  auto playback = Service<IqxPlayback>(kPlaybackService);
  EXPECT_EQ(E_NOTIMPL, playback->Reserved29());
  // A superset is asked for because fetching the playback service adds a "Root" entry for slot 11
  // to the same record. The matcher also leaves the order of the entries open.
  EXPECT_THAT(host().Calls().Calls(),
              ::testing::IsSupersetOf({RecordedCall{"Root", "", 3, "placeholder of IqxHostServices"},
                                       RecordedCall{"Root", "", 10, "placeholder of IqxHostServices"},
                                       RecordedCall{"Playback", "", 29, "placeholder of IqxPlayback"}}));
}

}  // namespace
}  // namespace qx::host::testing
