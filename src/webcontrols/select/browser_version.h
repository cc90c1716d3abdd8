// The major version of the browser that shows a node, read from the node of
// its process.
#pragma once
#include "host_tree.h"

namespace qxOpenAppHook {

// From node up through its parents to the first node of a process. Fails
// with "Can not find process sys node." when there is none.
LONG BrowserMajorVersion(IqxNode *node);

}  // namespace qxOpenAppHook
