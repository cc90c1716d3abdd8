// The host's delay between events, waited after every action.
#pragma once

namespace qxOpenAppHook {

void WaitDelayBetweenEvents();

}  // namespace qxOpenAppHook
