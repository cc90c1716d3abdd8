/*
 * Builds the exceptions with their fixed wording and returns them, leaving the throw to the
 * caller.
 */
#include "webcontrols/select/select_failures.h"

namespace qxOpenAppHook {

using qx::com::WString;

// The caption goes in unchanged between the two fixed parts: Red gives "The list box item Red is
// invisible."
CqxInvokeException ListItemInvisible(qx::com::WStringView caption) {
  return CqxInvokeException(
      WString(OLESTR("The list box item ")).append(caption).append(OLESTR(" is invisible.")), WString(),
      ekError);
}

CqxInvokeException NotPlaying() {
  return CqxInvokeException(
      OLESTR("The operation cannot be used when Quorvix is in a state other than playing."), WString(),
      ekError);
}

CqxInvokeException NoProcessNode() {
  return CqxInvokeException(OLESTR("Can not find process sys node."), WString(), ekError);
}

}  // namespace qxOpenAppHook
