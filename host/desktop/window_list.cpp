/*
 * Serves a fixed set of window handles by count and index.
 */
#include "host/desktop/window_list.h"

#include "qxcom/result.h"

namespace qx::host::desktop {

HRESULT WindowList::GetCount(LONG *count) {
  Record(3);
  QX_RETURN_E_POINTER_IF_NULL(count);
  *count = static_cast<LONG>(windows_.size());
  return S_OK;
}

// The result points into the list's own vector, so changing that vector after construction would
// break references already handed out.
HRESULT WindowList::GetItem(LONG index, HWND **window) {
  Record(4, index);
  QX_RETURN_E_POINTER_IF_NULL(window);
  *window = nullptr;
  if (index < 0 || index >= static_cast<LONG>(windows_.size())) return E_INVALIDARG;
  *window = &windows_[static_cast<std::size_t>(index)];
  return S_OK;
}

}  // namespace qx::host::desktop
