// A wait for a control state: tests the state, then steps, until the state
// comes about (true) or the wait gives up (false; the caller throws its own
// failure saying which state did not come about).
#pragma once
#include "framework/wait/wait_helper.h"

namespace qxOpenAppHook {

// The state-change timeout of the host, in milliseconds.
LONG StateChangeTimeout();

template <typename StateReached>
bool WaitForControlState(const qx::com::WString &message, StateReached stateReached) {
  CqxWaitHelper wait(message, StateChangeTimeout());
  while (true) {
    if (stateReached()) return true;
    if (!wait.Step()) return false;
  }
}

}  // namespace qxOpenAppHook
