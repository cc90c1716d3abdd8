// Whether a test runs under Wine, for the few cases where Wine's OLE
// Automation is known to answer otherwise than Windows does; each such case
// says why where it asks.
#pragma once
#include <windows.h>

namespace qxtest {

inline bool RunningUnderWine() {
#ifdef _WIN32
  // Wine's ntdll exports its version; Windows' has no such export.
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version");
#else
  return false;
#endif
}

}  // namespace qxtest

// Skips the rest of a test under Wine, with the reason.
#define QX_SKIP_UNDER_WINE(reason)   \
  if (!qxtest::RunningUnderWine()) { \
  } else                             \
    GTEST_SKIP() << "Wine differs from Windows here: " << reason
