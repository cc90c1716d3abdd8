/*
 * Records each report and appends it to the list for its kind, keeping the order and any repeats.
 */
#include "host/playback/notification_target.h"

namespace qx::host {

HRESULT NotificationTarget::ObjectUsed(GUID nodeKey) {
  Record(3, nodeKey);
  usedNodes_.push_back(nodeKey);
  return S_OK;
}

HRESULT NotificationTarget::ActionContext(HWND window, LONG x, LONG y, LONG value) {
  Record(4, window, x, y, value);
  contexts_.push_back({window, x, y, value});
  return S_OK;
}

}  // namespace qx::host
