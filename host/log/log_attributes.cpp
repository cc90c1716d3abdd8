/*
 * Records the call and keeps the flag, taking any nonzero VARIANT_BOOL as true.
 */
#include "host/log/log_attributes.h"

namespace qx::host {

HRESULT LogAttributes::PutPlainText(VARIANT_BOOL plainText) {
  Record(20, plainText != VARIANT_FALSE);
  plainText_ = plainText != VARIANT_FALSE;
  return S_OK;
}

}  // namespace qx::host
