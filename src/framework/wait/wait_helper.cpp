/*
 * Measures a wait from the tick count at construction, so time the caller spends between steps
 * counts too.
 */
#include "framework/wait/wait_helper.h"

#include <windows.h>

#include <algorithm>

#include "framework/playback/playback_state.h"

namespace qxOpenAppHook {
namespace {
constexpr DWORD kLongestStep = 50;
}  // namespace

CqxWaitHelper::CqxWaitHelper(const qx::com::WString &message, LONG totalMilliseconds)
    : CqxProgressHelper(message, 0, totalMilliseconds), start_(GetTickCount()), total_(totalMilliseconds) {}

bool CqxWaitHelper::Step() {
  if (!IsHostPlaying()) return false;
  // Unsigned difference: a wrap of the tick counter is harmless.
  const DWORD elapsed = GetTickCount() - start_;
  // The sign is tested first, because a negative total would become a huge unsigned one.
  if (total_ <= 0 || elapsed >= static_cast<DWORD>(total_)) return false;
  Update(static_cast<LONG>(elapsed));
  // The last step is cut short: at 100 of 120 ms it sleeps 20, not 50.
  Sleep(std::min(static_cast<DWORD>(total_) - elapsed, kLongestStep));
  return true;
}

}  // namespace qxOpenAppHook
