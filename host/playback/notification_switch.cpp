/*
 * Reports the flag as a VARIANT_BOOL, whose true value is -1 and not 1.
 */
#include "host/playback/notification_switch.h"

#include "qxcom/result.h"

namespace qx::host {

HRESULT NotificationSwitch::GetActive(VARIANT_BOOL *active) {
  Record(12);
  QX_RETURN_E_POINTER_IF_NULL(active);
  *active = active_ ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

}  // namespace qx::host
