// A host call that fails the way the real host's do: the description in the
// thread's error object, E_FAIL as the result.
#pragma once
#include <windows.h>

#include "qxcom/wstring.h"

namespace qx::host {

HRESULT FailWithErrorInfo(qx::com::WStringView description);

}  // namespace qx::host
