// The clock behind GetTickCount and Sleep, for tests and the substitute
// host; no Windows counterpart. Real time by default. On the virtual clock
// time stands still until a thread sleeps: Sleep moves it on at once.
//
// Scheduled events run on a thread whose Sleep passes their time, in time
// order (events of one tick in the order they were scheduled), while
// GetTickCount reads their tick; an event may schedule further events, which
// run in the same Sleep when they fall within it. Both clocks run events.
#pragma once
#include <windows.h>

#include <functional>

namespace qx::platform {
// Switching the clock drops the events not yet run.
void UseVirtualClock(DWORD startTick = 0);
void UseRealClock();
// A tick a little behind GetTickCount (up to 2^31 ms) is due at once, as the
// wrapping difference of two ticks says.
void ScheduleAt(DWORD tick, std::function<void()> event);
void ScheduleAfter(DWORD milliseconds, std::function<void()> event);
}  // namespace qx::platform
