// Why the library refused to load. The system tells the host only that the
// attach failed; the reason goes to the thread's error information, where a
// host that wants to say more finds it after the failed load.
#pragma once
#include <windows.h>

#include "qxcom/wstring.h"

namespace qxOpenApps {

// The product folder could not be found (the variable names it).
void ReportUnknownProductFolder(const qx::com::WString &variableName);
// A type library file could not be loaded; result is the loader's answer.
void ReportTypeLibraryNotLoaded(const qx::com::WString &path, HRESULT result);

}  // namespace qxOpenApps
