#include "framework/wait/delay_between_events.h"

#include <windows.h>

#include "framework/options/host_option_values.h"
#include "framework/wait/wait_helper.h"

namespace qxOpenAppHook {
namespace {

// {2044DC7F-423E-4668-8114-68D23AE97AD6}
constexpr GUID kDelayBetweenEventsOption = {
    0x2044DC7F, 0x423E, 0x4668, {0x81, 0x14, 0x68, 0xD2, 0x3A, 0xE9, 0x7A, 0xD6}};
// Short delays are not worth a progress indication.
constexpr LONG kLongestPlainSleep = 100;

}  // namespace

void WaitDelayBetweenEvents() {
  const LONG delay = ReadIntegerOption(kDelayBetweenEventsOption);
  if (delay <= 0) return;
  if (delay <= kLongestPlainSleep) {
    Sleep(static_cast<DWORD>(delay));
    return;
  }
  CqxWaitHelper wait(OLESTR("Waiting until the delay between events expires."), delay);
  while (wait.Step()) {
  }
}

}  // namespace qxOpenAppHook
