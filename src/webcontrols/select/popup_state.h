// Whether the host sees a browser's pop-up window of a list as shown.
#pragma once
#include <windows.h>

namespace qxOpenAppHook {

// The window service's state probe of popup: 0 and 1 mean shown. False
// without a window service.
bool IsPopupShown(HWND popup);

}  // namespace qxOpenAppHook
