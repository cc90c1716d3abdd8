/*
 * Fetches the COM error description left on the calling thread, or an empty string.
 */
#include "qxtest/host_fixture.h"

#include "qxcom/bstr.h"

namespace qxOpenAppHook::testing {

qx::com::WString TakeThreadErrorDescription() {
  qx::com::ComPtr<IErrorInfo> errorInfo;
  qx::com::Bstr description;
  // GetErrorInfo also clears it, so a second call finds nothing.
  if (GetErrorInfo(0, errorInfo.ReleaseAndGetAddressOf()) != S_OK || !errorInfo ||
      FAILED(errorInfo->GetDescription(description.Out()))) {
    return qx::com::WString();
  }
  return description.Str();
}

}  // namespace qxOpenAppHook::testing
