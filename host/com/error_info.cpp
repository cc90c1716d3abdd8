#include "host/com/error_info.h"

#include <oleauto.h>

#include "qxcom/com_ptr.h"

namespace qx::host {

HRESULT FailWithErrorInfo(qx::com::WStringView description) {
  qx::com::ComPtr<ICreateErrorInfo> created;
  if (FAILED(CreateErrorInfo(created.ReleaseAndGetAddressOf()))) return E_FAIL;
  qx::com::WString text(description);
  (void)created->SetDescription(text.data());
  qx::com::ComPtr<IErrorInfo> error;
  if (SUCCEEDED(created.As(&error))) (void)SetErrorInfo(0, error.Get());
  return E_FAIL;
}

}  // namespace qx::host
