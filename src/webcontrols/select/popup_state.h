// A browser's pop-up window of a list as the host's window service finds it
// and sees it.
#pragma once
#include <windows.h>

namespace qxOpenAppHook {

// The window service's state probe of popup: 0 and 1 mean shown. False
// without a window service.
bool IsPopupShown(HWND popup);

// The window service's lookup of a window by its class and text (compared
// as the host compares them); 0 when none is found or there is no window
// service.
HWND FindPopupByClass(const OLECHAR *className, const OLECHAR *text);

}  // namespace qxOpenAppHook
