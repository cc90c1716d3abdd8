// GetTickCount and Sleep on the clock chosen by UseRealClock or
// UseVirtualClock (qxwin/clock.h). Time is counted in 64 bits; the tick
// count is its low 32 bits, so it wraps as Windows' does after 49.7 days.
#include <qxwin/clock.h>
#include <time.h>

#include <cerrno>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

namespace {

std::uint64_t RealNow() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::uint64_t>(now.tv_sec) * 1000 + static_cast<std::uint64_t>(now.tv_nsec) / 1000000;
}

void RealSleepUntil(std::uint64_t when) {
  const timespec until{static_cast<time_t>(when / 1000), static_cast<long>(when % 1000) * 1000000};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
  }
}

class Clock {
 public:
  std::uint64_t Now() {
    std::lock_guard lock(mutex_);
    return NowLocked();
  }

  void Use(std::optional<std::uint64_t> virtualStart) {
    std::lock_guard lock(mutex_);
    virtualNow_ = virtualStart;
    events_.clear();
  }

  void Schedule(std::uint64_t due, std::function<void()> event) {
    std::lock_guard lock(mutex_);
    events_.emplace(std::pair(due, nextOrder_++), std::move(event));
  }

  // Due = now plus the signed difference of the ticks, never before now.
  std::uint64_t DueOfTick(DWORD tick) {
    std::lock_guard lock(mutex_);
    const std::uint64_t now = NowLocked();
    const auto ahead = static_cast<std::int32_t>(tick - static_cast<DWORD>(now));
    return ahead > 0 ? now + static_cast<std::uint64_t>(ahead) : now;
  }

  // Moves to the target in steps: each event due by then first, at its time.
  void SleepUntil(std::uint64_t target) {
    while (std::optional<std::pair<std::uint64_t, std::function<void()>>> next = TakeEventDueBy(target)) {
      AdvanceTo(next->first);
      next->second();
    }
    AdvanceTo(target);
  }

 private:
  std::uint64_t NowLocked() const { return virtualNow_ ? *virtualNow_ : RealNow(); }

  std::optional<std::pair<std::uint64_t, std::function<void()>>> TakeEventDueBy(std::uint64_t target) {
    std::lock_guard lock(mutex_);
    if (events_.empty() || events_.begin()->first.first > target) return std::nullopt;
    auto node = events_.extract(events_.begin());
    return std::pair(node.key().first, std::move(node.mapped()));
  }

  void AdvanceTo(std::uint64_t when) {
    std::unique_lock lock(mutex_);
    if (virtualNow_) {
      if (when > *virtualNow_) virtualNow_ = when;
      return;
    }
    lock.unlock();
    RealSleepUntil(when);
  }

  std::mutex mutex_;
  std::optional<std::uint64_t> virtualNow_;                                          // empty: real time
  std::map<std::pair<std::uint64_t, std::uint64_t>, std::function<void()>> events_;  // (due, order)
  std::uint64_t nextOrder_ = 0;
};

Clock &TheClock() {
  static Clock clock;
  return clock;
}

}  // namespace

void qx::platform::UseVirtualClock(DWORD startTick) { TheClock().Use(startTick); }

void qx::platform::UseRealClock() { TheClock().Use(std::nullopt); }

void qx::platform::ScheduleAt(DWORD tick, std::function<void()> event) {
  TheClock().Schedule(TheClock().DueOfTick(tick), std::move(event));
}

void qx::platform::ScheduleAfter(DWORD milliseconds, std::function<void()> event) {
  TheClock().Schedule(TheClock().Now() + milliseconds, std::move(event));
}

extern "C" DWORD GetTickCount() { return static_cast<DWORD>(TheClock().Now()); }

extern "C" ULONGLONG GetTickCount64() { return TheClock().Now(); }

// On the virtual clock even INFINITE ends: it moves time on by 2^32 - 1 ms.
extern "C" void Sleep(DWORD dwMilliseconds) { TheClock().SleepUntil(TheClock().Now() + dwMilliseconds); }
