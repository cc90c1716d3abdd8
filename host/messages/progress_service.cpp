/*
 * Records each request for the indicator, then hands out the held object with a reference the
 * caller must release.
 */
#include "host/messages/progress_service.h"

#include "qxcom/result.h"

namespace qx::host {

HRESULT ProgressService::GetIndicator(IUnknown **indicator) {
  Record(17);
  QX_RETURN_E_POINTER_IF_NULL(indicator);
  *indicator = static_cast<IqxProgressIndicator *>(indicator_.Get());
  (*indicator)->AddRef();
  return S_OK;
}

}  // namespace qx::host
