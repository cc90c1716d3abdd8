// The host's top-level nodes know the nodes shown in their windows: a walk
// over them that both the input target search and the click on a window
// use.
#pragma once
#include <windows.h>

#include <functional>

#include "qxcom/com_ptr.h"

namespace qxOpenAppHook {

// pick is given, in enumeration order, the node each top-level node of the
// searched type finds for window; the first non-empty answer of pick ends
// the walk. Empty when there is none, or no object tree to walk.
qx::com::ComPtr<IUnknown> FindThroughTopLevelNodes(
    HWND window, const std::function<qx::com::ComPtr<IUnknown>(IUnknown *found)> &pick);

}  // namespace qxOpenAppHook
