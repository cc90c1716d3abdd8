// Why a load failed, as the host tells it: the library's own account when it
// gave one, then the code and the system's text of it.
//   0x8007007E: The specified module could not be found.
//   cannot read ...\Extensions\x.tlb: ... (0x8007045A: A dynamic link library (DLL) initialization routine
//   failed.)
#pragma once
#include <windows.h>

#include "qxcom/wstring.h"

namespace qx::host {

qx::com::WString LoadFailureText(HRESULT code, qx::com::WStringView account);

}  // namespace qx::host
