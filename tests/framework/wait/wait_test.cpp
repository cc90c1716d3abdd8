/*
 * Checks the framework's waits by comparing how far the tick count moves with the time expected,
 * mostly to the millisecond. Tests set an option or change the host's services, run a wait, then
 * look at the elapsed time and at the progress indications the host recorded. Waits advance in
 * steps of at most 50 ms, and the expected positions and step counts follow from that.
 */
#include <gtest/gtest.h>

#include "framework/wait/delay_between_events.h"
#include "framework/wait/wait_for_state.h"
#include "qxtest/host_fixture.h"

namespace qxOpenAppHook::testing {
namespace {

using qx::com::Variant;

// {2044DC7F-423E-4668-8114-68D23AE97AD6}
constexpr GUID kDelayOption = {0x2044DC7F, 0x423E, 0x4668, {0x81, 0x14, 0x68, 0xD2, 0x3A, 0xE9, 0x7A, 0xD6}};
// {9EB8E8E6-D2F2-4A8A-ADFB-492E8C0EAFEF}
constexpr GUID kTimeoutOption = {
    0x9EB8E8E6, 0xD2F2, 0x4A8A, {0xAD, 0xFB, 0x49, 0x2E, 0x8C, 0x0E, 0xAF, 0xEF}};

using WaitTest = HostFixture;

TEST_F(WaitTest, DelayBetweenEventsSleepsPlainlyUpTo100MsAndShowsProgressAbove) {
  struct Case {
    Variant option;
    DWORD slept;
    std::vector<LONG> positions;  // of the one indication; none when empty
  } cases[] = {
      {Variant(), 0, {}},
      {Variant::Int(0), 0, {}},
      {Variant::Int(-20), 0, {}},
      {Variant::Bool(true), 1, {}},
      {Variant::Text(OLESTR("40")), 40, {}},
      {Variant::Int(100), 100, {}},
      {Variant::Int(101), 101, {0, 50, 100}},
      {Variant::Int(250), 250, {0, 50, 100, 150, 200}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << "expected sleep " << c.slept);
    // Removing the option keeps the previous case's value out and makes the empty case a test of
    // an option that is not set at all.
    Host().Options().Remove(kDelayOption);
    if (c.option.vt != VT_EMPTY) Host().Options().Set(kDelayOption, c.option);
    // The host keeps the indications of earlier cases, so each case compares against the number
    // before it.
    const size_t indicationsBefore = Host().Progress().Indications().size();
    const DWORD start = GetTickCount();

    WaitDelayBetweenEvents();

    EXPECT_EQ(GetTickCount() - start, c.slept);
    const auto &indications = Host().Progress().Indications();
    if (c.positions.empty()) {
      EXPECT_EQ(indications.size(), indicationsBefore);
      continue;
    }
    ASSERT_EQ(indications.size(), indicationsBefore + 1);
    const auto &shown = indications.back();
    EXPECT_EQ(shown.message, OLESTR("Waiting until the delay between events expires."));
    EXPECT_EQ(shown.minimum, 0);
    EXPECT_EQ(shown.maximum, static_cast<LONG>(c.slept));
    EXPECT_EQ(shown.positions, c.positions);
    EXPECT_TRUE(shown.ended);
  }
}

TEST_F(WaitTest, ZeroTotalEndsAtTheFirstStepWithoutSleeping) {
  const DWORD start = GetTickCount();
  {
    // The inner block ends the helper's life, and its destructor must close the indication that is
    // still open after the last step.
    CqxWaitHelper wait(OLESTR("Waiting."), 0);
    EXPECT_FALSE(wait.Step());
    EXPECT_EQ(Host().Progress().OpenCount(), 1u);
  }
  EXPECT_EQ(GetTickCount(), start);
  EXPECT_EQ(Host().Progress().OpenCount(), 0u);
}

TEST_F(WaitTest, HostThatStopsPlayingEndsTheWaitWithinOneStep) {
  const DWORD start = GetTickCount();
  qx::platform::ScheduleAfter(120, [this] { Host().Playback().SetPlaying(false); });
  CqxWaitHelper wait(OLESTR("Waiting."), 10000);
  int steps = 0;
  while (wait.Step()) ++steps;
  EXPECT_LE(GetTickCount() - start, 120u + 50u);
  EXPECT_GE(GetTickCount() - start, 120u);
  // Steps start at 0, 50 and 100 ms. The stop at 120 falls within the third sleep, so the fourth
  // call, at 150, is the first to return false.
  EXPECT_EQ(steps, 3);
}

TEST_F(WaitTest, NoPlaybackServiceMeansNotPlaying) {
  Host().RemoveService(qx::host::kPlaybackService);
  // A delay of 500 is set so that returning at once can only come from the missing service, not
  // from an absent option.
  Host().Options().Set(kDelayOption, Variant::Int(500));
  const DWORD start = GetTickCount();
  CqxWaitHelper wait(OLESTR("Waiting."), 500);
  EXPECT_FALSE(wait.Step());
  WaitDelayBetweenEvents();
  EXPECT_EQ(GetTickCount(), start);
}

TEST_F(WaitTest, WithoutAProgressServiceTheWaitStillRuns) {
  Host().RemoveService(__uuidof(IqxProgress));
  const DWORD start = GetTickCount();
  CqxWaitHelper wait(OLESTR("Waiting."), 120);
  while (wait.Step()) {
  }
  // The last step is shortened to fit: 50 + 50 + 20 makes 120, not 150.
  EXPECT_EQ(GetTickCount() - start, 120u);
  EXPECT_TRUE(Host().Progress().Indications().empty());
}

TEST_F(WaitTest, WaitForAControlStateEndsWhenTheStateComesOrTheTimeoutPasses) {
  Host().Options().Set(kTimeoutOption, Variant::Int(300));
  const DWORD start = GetTickCount();
  int tests = 0;
  // The state is tested before each sleep, at 0, 50 and 100 ms, so success on the third test takes
  // 100 ms of the 300 allowed.
  EXPECT_TRUE(WaitForControlState(OLESTR("Waiting for the list."), [&] { return ++tests == 3; }));
  EXPECT_EQ(GetTickCount() - start, 100u);

  const DWORD second = GetTickCount();
  EXPECT_FALSE(WaitForControlState(OLESTR("Waiting for the list."), [] { return false; }));
  EXPECT_EQ(GetTickCount() - second, 300u);
  // Both waits leave a record, the successful one too, and neither may leave its indication open.
  ASSERT_EQ(Host().Progress().Indications().size(), 2u);
  EXPECT_EQ(Host().Progress().Indications()[1].message, OLESTR("Waiting for the list."));
  EXPECT_EQ(Host().Progress().OpenCount(), 0u);
}

}  // namespace
}  // namespace qxOpenAppHook::testing
