// The click of every simple web control: the host's single left click at
// the centre of the element's node, without modifier keys.
#pragma once
#include "framework/extender/ctrl_extender.h"

namespace qxOpenAppHook {

// Fails with "The control does not exist." when the node is gone.
void ClickElement(CqxOpenAppCtrlExtender &control);

}  // namespace qxOpenAppHook
