// What the WebKit list boxes report when they cannot do what was asked.
#pragma once
#include "framework/errors/invoke_exception.h"

namespace qxOpenAppHook {

// The item cannot be seen in the list, not even after scrolling.
CqxInvokeException ListItemInvisible(qx::com::WStringView caption);
// The browser draws the item only for a test that is being played.
CqxInvokeException NotPlaying();
// No node above the element stands for the browser's process.
CqxInvokeException NoProcessNode();

}  // namespace qxOpenAppHook
