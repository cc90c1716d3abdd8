// The system's text of a Windows error number without its line break, as the
// host prints it after the code; whatever the system's wording (Wine's
// differs from Windows').
#pragma once
#include <windows.h>

#include "qxcom/wstring.h"

namespace qx::host::testing {

inline qx::com::WString SystemText(DWORD error) {
  WCHAR text[512] = {};
  DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                text, 512, nullptr);
  while (length > 0 && (text[length - 1] == '\r' || text[length - 1] == '\n' || text[length - 1] == ' '))
    --length;
  return qx::com::WString(text, length);
}

}  // namespace qx::host::testing
