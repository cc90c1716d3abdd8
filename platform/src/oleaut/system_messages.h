// The system message table: the English texts Windows gives for the result
// codes and Win32 error numbers this system meets.
#pragma once
#include <windows.h>

namespace qx::oleaut {

// The text for a code, ending in "\r\n" as every message of the table does,
// or nullptr. A failure code of the Win32 facility has the text of its
// error number.
const WCHAR *SystemMessageText(DWORD code);

}  // namespace qx::oleaut
