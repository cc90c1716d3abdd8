// The current error object, one per thread. Reading it hands the reference
// to the caller and leaves the thread without one.
#include <oleauto.h>

#include "qxcom/com_ptr.h"

namespace {

thread_local qx::com::ComPtr<IErrorInfo> current_error;

}  // namespace

extern "C" {

HRESULT SetErrorInfo(ULONG dwReserved, IErrorInfo *perrinfo) {
  if (dwReserved) return E_INVALIDARG;
  current_error = perrinfo;
  return S_OK;
}

HRESULT GetErrorInfo(ULONG dwReserved, IErrorInfo **pperrinfo) {
  if (dwReserved || !pperrinfo) return E_INVALIDARG;
  *pperrinfo = current_error.Detach();
  return *pperrinfo ? S_OK : S_FALSE;
}

}  // extern "C"
