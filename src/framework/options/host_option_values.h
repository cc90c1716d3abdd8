// Host options as plain values, read through the option reader from the root
// object of the process's service cache.
#pragma once
#include <oaidl.h>

#include "qxcom/wstring.h"

namespace qxOpenAppHook {

// A Boolean gives 0 or 1; a missing or unconvertible value gives 0.
LONG ReadIntegerOption(REFGUID option);
// A missing or unconvertible value gives the empty text.
qx::com::WString ReadStringOption(REFGUID option);

}  // namespace qxOpenAppHook
