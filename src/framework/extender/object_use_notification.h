// Tells whoever listens for the object being played that the library is
// about to use the node with this key.
#pragma once
#include <unknwn.h>

#include "host_playback.h"
#include "qxcom/com_ptr.h"

namespace qxOpenAppHook {

void NotifyObjectUse(const GUID &nodeKey);

// Whoever listens for the object being played, while the host's
// notifications are active; empty otherwise.
qx::com::ComPtr<IqxNotificationTarget> FindNotificationTarget();

}  // namespace qxOpenAppHook
