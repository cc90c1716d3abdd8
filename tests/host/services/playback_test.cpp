// Playback: the playing state, the played object and its notification
// target, the state query and the window notice.
#include <gmock/gmock.h>

#include "host_test.h"

namespace qx::host::testing {
namespace {

using PlaybackTest = HostTest;

// The tests set state on the host's C++ side through host() and read it back through COM
// interfaces that Service<...>() hands out, so both sides must share one state. In two of them the
// interface is fetched before the state changes, which means a pointer already held has to see the
// new value. The played object and its notification target are joined only by a number: the id
// read from one service is the key passed to the other.
TEST_F(PlaybackTest, PlayingStateFollowsTheFixture) {
  auto playback = Service<IqxPlayback>(kPlaybackService);
  // -1 is neither answer, so reading 1 afterwards shows that the call wrote the value itself.
  LONG playing = -1;
  EXPECT_EQ(S_OK, playback->GetPlaying(&playing));
  EXPECT_EQ(1, playing);
  host().Playback().SetPlaying(false);
  EXPECT_EQ(S_OK, playback->GetPlaying(&playing));
  EXPECT_EQ(0, playing);
}

TEST_F(PlaybackTest, ThePlayedObjectLeadsToItsNotificationTarget) {
  auto playback = Service<IqxPlayback>(kPlaybackService);
  ComPtr<IqxPlaybackObject> current;
  // S_FALSE is a success code, so a caller that tests only for failure must still check the
  // pointer for null.
  EXPECT_EQ(S_FALSE, playback->GetCurrentObject(current.ReleaseAndGetAddressOf()));
  EXPECT_FALSE(current);

  host().Playback().SetCurrentObject(42);
  // The target is registered under the same 42 that the played object reports as its id; with
  // another number the lookup below would not reach it.
  NotificationTarget &target = host().ObjectUse().AddTarget(42);
  ASSERT_EQ(S_OK, playback->GetCurrentObject(current.ReleaseAndGetAddressOf()));
  LONG id = 0;
  ASSERT_EQ(S_OK, current->GetId(&id));
  EXPECT_EQ(42, id);

  auto notifier = Service<IqxObjectUseNotifier>();
  ComPtr<IqxNotificationTarget> found;
  ASSERT_EQ(S_OK, notifier->GetTarget(id, found.ReleaseAndGetAddressOf()));
  constexpr GUID kKey = {0xAB, 0xCD, 0xEF, {1, 2, 3, 4, 5, 6, 7, 8}};
  // The handle belongs to no window here; it only has to come back unchanged in the recorded
  // notice.
  HWND const window = reinterpret_cast<HWND>(0x77);
  EXPECT_EQ(S_OK, found->ObjectUsed(kKey));
  EXPECT_EQ(S_OK, found->ActionContext(window, -1, -1, 1));
  EXPECT_THAT(target.UsedNodes(), ::testing::ElementsAre(kKey));
  EXPECT_THAT(target.ActionNotices(), ::testing::ElementsAre(ActionNotice{window, -1, -1, 1}));

  // found still holds the target of 42, so the null check after this call shows that an unknown id
  // leaves no earlier target behind.
  EXPECT_EQ(S_FALSE, notifier->GetTarget(7, found.ReleaseAndGetAddressOf()));
  EXPECT_FALSE(found);
}

TEST_F(PlaybackTest, NotificationsAreActiveUntilSwitchedOff) {
  auto notifications = Service<IqxNotificationSwitch>();
  VARIANT_BOOL active = VARIANT_FALSE;
  EXPECT_EQ(S_OK, notifications->GetActive(&active));
  EXPECT_EQ(VARIANT_TRUE, active);
  host().Notifications().SetActive(false);
  EXPECT_EQ(S_OK, notifications->GetActive(&active));
  EXPECT_EQ(VARIANT_FALSE, active);
}

TEST_F(PlaybackTest, StatesAnswerSoThatTheLogIsThereUnlessSuppressed) {
  auto states = Service<IqxStateQuery>();
  GUID answer{};
  EXPECT_EQ(S_OK, states->QueryState(kTestRunState, &answer));
  EXPECT_EQ(kTestRunning, answer);
  EXPECT_EQ(S_FALSE, states->QueryState(kLogState, &answer));
  // The S_FALSE answer must not read as suppressed, since a caller may compare the GUID without
  // looking at the result code.
  EXPECT_NE(kLogSuppressed, answer);
  host().States().SetAnswer(kLogState, kLogSuppressed);
  EXPECT_EQ(S_OK, states->QueryState(kLogState, &answer));
  EXPECT_EQ(kLogSuppressed, answer);
  EXPECT_EQ(E_POINTER, states->QueryState(kLogState, nullptr));
}

TEST_F(PlaybackTest, NoticedWindowsAreKeptInOrder) {
  auto notice = Service<IqxWindowNotice>();
  HWND const first = reinterpret_cast<HWND>(0x10), second = reinterpret_cast<HWND>(0x20);
  EXPECT_EQ(S_OK, notice->NoticeWindow(first));
  EXPECT_EQ(S_OK, notice->NoticeWindow(second));
  EXPECT_THAT(host().WindowNotices().Windows(), ::testing::ElementsAre(first, second));
  // Each record holds the service, a text that is empty here, the slot number and the arguments as
  // text, so the handle 0x10 is expected as "window 0x10".
  EXPECT_THAT(host().Calls().CallsTo("WindowNotice"),
              ::testing::ElementsAre(RecordedCall{"WindowNotice", "", 13, "window 0x10"},
                                     RecordedCall{"WindowNotice", "", 13, "window 0x20"}));
}

}  // namespace
}  // namespace qx::host::testing
