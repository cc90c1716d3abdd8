// GetTickCount and Sleep on the virtual clock, and the events it runs.
#include <gtest/gtest.h>

#include <qxwin/clock.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

using qx::platform::ScheduleAfter;
using qx::platform::ScheduleAt;

class VirtualClock : public ::testing::Test {
 protected:
  void SetUp() override { qx::platform::UseVirtualClock(); }
  void TearDown() override { qx::platform::UseRealClock(); }
};

// The wait of the library's actions: 50 ms steps until 10 s have passed.
// On real time this loop would take ten seconds.
TEST_F(VirtualClock, SleepMovesTimeOnAtOnce) {
  const DWORD start = GetTickCount();
  int steps = 0;
  while (GetTickCount() - start < 10000) {
    Sleep(50);
    ++steps;
  }
  EXPECT_EQ(steps, 200);
  EXPECT_EQ(GetTickCount() - start, 10000u);
}

TEST_F(VirtualClock, TimeStandsStillBetweenSleeps) {
  const DWORD start = GetTickCount();
  EXPECT_EQ(GetTickCount(), start);
  Sleep(0);
  EXPECT_EQ(GetTickCount(), start);
}

TEST_F(VirtualClock, TheTickCountWrapsAndDifferencesStillHold) {
  qx::platform::UseVirtualClock(0xFFFFFF00u);
  const DWORD start = GetTickCount();
  Sleep(0x180);
  EXPECT_EQ(GetTickCount(), 0x80u);
  EXPECT_EQ(GetTickCount() - start, 0x180u);
  EXPECT_EQ(GetTickCount64(), 0xFFFFFF00ull + 0x180);
}

TEST_F(VirtualClock, EventsRunInTimeOrderAtTheirTick) {
  std::vector<std::string> ran;
  auto record = [&ran](const char *name) {
    return [&ran, name] { ran.push_back(std::string(name) + "@" + std::to_string(GetTickCount())); };
  };
  ScheduleAfter(30, record("c"));
  ScheduleAt(10, record("a"));
  ScheduleAfter(10, record("b"));  // same tick as "a", scheduled later
  ScheduleAt(200, record("late"));
  ScheduleAfter(20, [&] { ScheduleAfter(5, record("chained")); });

  Sleep(100);
  EXPECT_EQ(ran, (std::vector<std::string>{"a@10", "b@10", "chained@25", "c@30"}));
  EXPECT_EQ(GetTickCount(), 100u);
  ran.clear();
  Sleep(100);
  EXPECT_EQ(ran, std::vector<std::string>{"late@200"});
}

TEST_F(VirtualClock, ATickJustBehindIsDueAtOnceAndSwitchingDropsEvents) {
  Sleep(1000);
  int ran = 0;
  ScheduleAt(990, [&] { ++ran; });  // 10 ms ago, not 49 days ahead
  Sleep(0);
  EXPECT_EQ(ran, 1);

  ScheduleAfter(10, [&] { ++ran; });
  qx::platform::UseVirtualClock(1000);
  Sleep(100);
  EXPECT_EQ(ran, 1);
}

TEST(RealClock, RunsEventsOnTheSleepingThread) {
  qx::platform::UseRealClock();
  int ran = 0;
  ScheduleAfter(1, [&] { ++ran; });
  Sleep(5);
  EXPECT_EQ(ran, 1);
}

}  // namespace
