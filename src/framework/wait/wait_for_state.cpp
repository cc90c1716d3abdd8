/*
 * Reads the option at each call; a result of 0 makes WaitForControlState test only once.
 */
#include "framework/wait/wait_for_state.h"

#include "framework/options/host_option_values.h"
#include "qxidentifiers.h"

namespace qxOpenAppHook {
LONG StateChangeTimeout() { return ReadIntegerOption(qx::contract::kStateChangeTimeoutOption); }

}  // namespace qxOpenAppHook
