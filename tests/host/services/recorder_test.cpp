// The record of calls: every call in order, its arguments as text.
#include <gmock/gmock.h>

#include "host_test.h"

namespace qx::host::testing {
namespace {

using RecorderTest = HostTest;

// Calls two services and compares the whole record with the expected list, so an extra, lost or
// reordered call fails the test. Fetching a service is itself a call on the root, which is why a
// "Root" entry with slot 11 stands before each service's own entry.
TEST_F(RecorderTest, CallsOnEveryServiceAreKeptInOrderUntilCleared) {
  constexpr GUID kKey = {0x1, 0x2, 0x3, {}};
  auto playback = Service<IqxPlayback>(kPlaybackService);
  LONG playing = 0;
  playback->GetPlaying(&playing);
  ComPtr<IUnknown> node;
  Service<IqxObjectTree>()->GetNodeByKey(kKey, node.ReleaseAndGetAddressOf());
  EXPECT_THAT(
      host().Calls().Calls(),
      ::testing::ElementsAre(RecordedCall{"Root", "", 11, "{555A3A53-8D35-4F93-9570-00662CF627C6}"},
                             RecordedCall{"Playback", "", 51, ""},
                             RecordedCall{"Root", "", 11, "{0157ED9A-887B-4FC5-BBAD-19ECB6BD9115}"},
                             RecordedCall{"ObjectTree", "", 20, "{00000001-0002-0003-0000-000000000000}"}));
  // ToString joins service, slot and arguments: "ObjectTree", 20 and the GUID text become
  // ObjectTree.20({...}).
  EXPECT_EQ("ObjectTree.20({00000001-0002-0003-0000-000000000000})", ToString(host().Calls().Calls().back()));
  host().Calls().Clear();
  EXPECT_TRUE(host().Calls().Calls().empty());
}

}  // namespace
}  // namespace qx::host::testing
