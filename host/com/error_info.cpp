/*
 * Writes and reads the calling thread's COM error object, so a description set by
 * FailWithErrorInfo can be fetched by TakeErrorDescription on the same thread.
 */
#include "host/com/error_info.h"

#include <oleauto.h>

#include "qxcom/bstr.h"
#include "qxcom/com_ptr.h"

namespace qx::host {

HRESULT FailWithErrorInfo(qx::com::WStringView description) {
  qx::com::ComPtr<ICreateErrorInfo> created;
  if (FAILED(CreateErrorInfo(created.ReleaseAndGetAddressOf()))) return E_FAIL;
  // Copied because a view need not end in a zero, which SetDescription relies on.
  qx::com::WString text(description);
  (void)created->SetDescription(text.data());
  qx::com::ComPtr<IErrorInfo> error;
  if (SUCCEEDED(created.As(&error))) (void)SetErrorInfo(0, error.Get());
  return E_FAIL;
}

qx::com::WString TakeErrorDescription() {
  qx::com::ComPtr<IErrorInfo> error;
  // GetErrorInfo returns S_FALSE when there is no error object, which SUCCEEDED would let through.
  if (GetErrorInfo(0, error.ReleaseAndGetAddressOf()) != S_OK || !error) return {};
  qx::com::Bstr description;
  if (FAILED(error->GetDescription(description.Out())) || !description.Get()) return {};
  return qx::com::WString(description.Get(), SysStringLen(description.Get()));
}

}  // namespace qx::host
