// Keys for the browser, written in the host's key syntax ("[Down]"), sent
// through the input service's keyboard to whichever window has the focus.
#pragma once
#include <windows.h>

namespace qxOpenAppHook {

void PressKeys(const OLECHAR *keys);

}  // namespace qxOpenAppHook
