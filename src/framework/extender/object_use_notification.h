// Tells whoever listens for the object being played that the library is
// about to use the node with this key.
#pragma once
#include <unknwn.h>

namespace qxOpenAppHook {

void NotifyObjectUse(const GUID &nodeKey);

}  // namespace qxOpenAppHook
