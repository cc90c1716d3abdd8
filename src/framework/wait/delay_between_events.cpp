/*
 * Pauses for the host's configured delay, with a plain sleep up to 100 ms and a stepped wait with
 * progress beyond that.
 */
#include "framework/wait/delay_between_events.h"

#include <windows.h>

#include "framework/options/host_option_values.h"
#include "framework/wait/wait_helper.h"
#include "qxidentifiers.h"

namespace qxOpenAppHook {
namespace {

// Short delays are not worth a progress indication.
constexpr LONG kLongestPlainSleep = 100;

}  // namespace

void WaitDelayBetweenEvents() {
  const LONG delay = ReadIntegerOption(qx::contract::kDelayBetweenEventsOption);
  if (delay <= 0) return;
  if (delay <= kLongestPlainSleep) {
    Sleep(static_cast<DWORD>(delay));
    return;
  }
  CqxWaitHelper wait(OLESTR("Waiting until the delay between events expires."), delay);
  // Step does the sleeping, and also ends the loop early if the host stops playing.
  while (wait.Step()) {
  }
}

}  // namespace qxOpenAppHook
