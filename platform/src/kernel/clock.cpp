// GetTickCount and Sleep on the clock chosen by UseRealClock or
// UseVirtualClock (qxwin/clock.h). Time is counted in 64 bits; the tick
// count is its low 32 bits, so it wraps as Windows' does after 49.7 days.
//
// On Windows this file is a library of its own for test programs: it takes
// over their imports of GetTickCount, GetTickCount64 and Sleep, so that the
// library code linked into them reads this clock, and real time comes from
// kernel32 itself.
#include <qxwin/clock.h>
#include <time.h>

#include <cerrno>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

namespace {

#ifdef _WIN32
// kernel32's own, found by name: the imports are this clock's.
template <typename Function>
Function Kernel32(const char *name) {
  return reinterpret_cast<Function>(
      reinterpret_cast<void *>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), name)));
}

std::uint64_t RealNow() {
  static const auto tickCount64 = Kernel32<ULONGLONG(WINAPI *)()>("GetTickCount64");
  return tickCount64();
}

void RealSleepUntil(std::uint64_t when) {
  static const auto sleep = Kernel32<VOID(WINAPI *)(DWORD)>("Sleep");
  const std::uint64_t now = RealNow();
  if (when > now) sleep(static_cast<DWORD>(when - now));
}
#else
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
#endif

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

namespace {

DWORD WINAPI ClockTickCount() { return static_cast<DWORD>(TheClock().Now()); }

ULONGLONG WINAPI ClockTickCount64() { return TheClock().Now(); }

// On the virtual clock even INFINITE ends: it moves time on by 2^32 - 1 ms.
VOID WINAPI ClockSleep(DWORD milliseconds) { TheClock().SleepUntil(TheClock().Now() + milliseconds); }

}  // namespace

#ifdef _WIN32
// The import slots the program's calls go through, filled with this clock.
// 32-bit Windows decorates the names of its __stdcall functions; 64-bit
// Windows has one calling convention and plain names.
#ifdef __i386__
#define QX_IMPORT_SLOT(name, decoration) "__imp__" name decoration
#else
#define QX_IMPORT_SLOT(name, decoration) "__imp_" name
#endif
extern "C" {
extern DWORD(WINAPI *const qxImportTickCount)() __asm__(QX_IMPORT_SLOT("GetTickCount", "@0"));
extern ULONGLONG(WINAPI *const qxImportTickCount64)() __asm__(QX_IMPORT_SLOT("GetTickCount64", "@0"));
extern VOID(WINAPI *const qxImportSleep)(DWORD) __asm__(QX_IMPORT_SLOT("Sleep", "@4"));
DWORD(WINAPI *const qxImportTickCount)() = ClockTickCount;
ULONGLONG(WINAPI *const qxImportTickCount64)() = ClockTickCount64;
VOID(WINAPI *const qxImportSleep)(DWORD) = ClockSleep;
}
#else
extern "C" DWORD GetTickCount() { return ClockTickCount(); }

extern "C" ULONGLONG GetTickCount64() { return ClockTickCount64(); }

extern "C" void Sleep(DWORD dwMilliseconds) { ClockSleep(dwMilliseconds); }
#endif
