// The host's notification target of the object being played, and the two
// notices the library sends it: that a node is about to be used, and where
// an action takes place.
#pragma once
#include <windows.h>

#include "host_playback.h"
#include "qxcom/com_ptr.h"

namespace qxOpenAppHook {

// The target of the played object; empty when the host has no notifier, the
// notification is inactive, nothing is being played or nobody listens.
qx::com::ComPtr<IqxNotificationTarget> FindNotificationTarget();

void NotifyObjectUse(const GUID &nodeKey);
// The window and point of an action (0 and -1, -1 where it has none) and the
// kind of action context.
void NotifyActionContext(HWND window, LONG x, LONG y, LONG value);

}  // namespace qxOpenAppHook
