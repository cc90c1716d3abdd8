/*
 * Records each request for the window, then answers the handle given at construction.
 */
#include "host/webnodes/native_window_object.h"

#include "qxcom/result.h"

namespace qx::host::webnodes {

HRESULT NativeWindowObject::GetWindow(HWND *window) {
  Record(19);
  QX_RETURN_E_POINTER_IF_NULL(window);
  *window = window_;
  return S_OK;
}

}  // namespace qx::host::webnodes
