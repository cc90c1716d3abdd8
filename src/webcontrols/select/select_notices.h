// What the select boxes tell the host about the windows they act on.
#pragma once
#include <windows.h>

namespace qxOpenAppHook {

// The window that shows the node of nodeKey, to the host's window notice:
// the first window found from that node up through its parents, either as
// the node's window or through the node's native window object.
void NoticeWindowOf(const GUID &nodeKey);

}  // namespace qxOpenAppHook
