// The node extension a browser keeps for an element under its
// open-application type: the browser side's own object for the element.
#pragma once
#include "framework/extender/ctrl_extender.h"

namespace qxOpenAppHook {

// A failed host call, reported at location, when the node has none.
CqxDispDriver TypeExtensionOf(CqxOpenAppCtrlExtender &control, const GUID &type, int location);

}  // namespace qxOpenAppHook
