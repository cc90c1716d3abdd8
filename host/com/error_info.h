// The thread's error object as the host uses it: set it as the real host's
// failing calls do, and take the account a caller left in it.
#pragma once
#include <windows.h>

#include "qxcom/wstring.h"

namespace qx::host {

// A host call that fails the way the real host's do: the description in the
// thread's error object, E_FAIL as the result.
HRESULT FailWithErrorInfo(qx::com::WStringView description);

// The description of the thread's error object, which is cleared; empty when
// there is none.
qx::com::WString TakeErrorDescription();

}  // namespace qx::host
