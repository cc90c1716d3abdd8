/*
 * Records the click before running the test's reaction, then answers S_OK.
 */
#include "qxtest/reacting_control.h"

namespace qxOpenAppHook::testing {

HRESULT ReactingControl::Click(LONG x, LONG y, LONG shift) {
  clicks.push_back({x, y, shift});
  if (onClick) onClick();
  return S_OK;
}

}  // namespace qxOpenAppHook::testing
