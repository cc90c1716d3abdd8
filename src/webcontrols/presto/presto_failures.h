// What the Presto list box reports when it cannot find an item's place.
#pragma once
#include "framework/errors/invoke_exception.h"

namespace qxOpenAppHook {

// The item lies outside the visible area of the list, and the list could
// not be scrolled to it.
CqxInvokeException ListItemOutOfView(qx::com::WStringView caption);

}  // namespace qxOpenAppHook
