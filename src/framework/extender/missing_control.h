// The failure of an action or read on an element that is not there.
#pragma once
#include "framework/errors/invoke_exception.h"

namespace qxOpenAppHook {

inline CqxInvokeException MissingControl() {
  return CqxInvokeException(OLESTR("The control does not exist."), qx::com::WString(), ekError);
}

}  // namespace qxOpenAppHook
