// CharLowerW, CharLowerBuffW and the locale's case mapping (LCMapStringW with
// LCMAP_LOWERCASE or LCMAP_UPPERCASE): one mapping for every locale, that of
// text_case.cpp.
#include <windows.h>

#include <algorithm>

#include "kernel/text_case.h"

// A pointer whose high word is zero is one character, answered the same way.
extern "C" LPWSTR CharLowerW(LPWSTR lpsz) {
  if (IS_INTRESOURCE(lpsz)) {
    const auto c = static_cast<char16_t>(reinterpret_cast<ULONG_PTR>(lpsz));
    return reinterpret_cast<LPWSTR>(static_cast<ULONG_PTR>(qx::platform::LowerCaseChar(c)));
  }
  for (WCHAR *c = lpsz; *c; ++c) *c = qx::platform::LowerCaseChar(*c);
  return lpsz;
}

extern "C" DWORD CharLowerBuffW(LPWSTR lpsz, DWORD cchLength) {
  if (!lpsz) return 0;
  for (DWORD i = 0; i < cchLength; ++i) lpsz[i] = qx::platform::LowerCaseChar(lpsz[i]);
  return cchLength;
}

// A length of -1 means up to and with the terminator; a destination size of
// 0 asks for the size needed. The destination may be the source.
extern "C" int LCMapStringW(LCID Locale, DWORD dwMapFlags, LPCWSTR lpSrcStr, int cchSrc, LPWSTR lpDestStr,
                            int cchDest) {
  if (dwMapFlags != LCMAP_LOWERCASE && dwMapFlags != LCMAP_UPPERCASE) {
    SetLastError(ERROR_INVALID_FLAGS);
    return 0;
  }
  if (!lpSrcStr || cchSrc == 0 || cchSrc < -1 || cchDest < 0 || (cchDest > 0 && !lpDestStr)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const int length =
      cchSrc == -1 ? static_cast<int>(std::char_traits<char16_t>::length(lpSrcStr)) + 1 : cchSrc;
  if (cchDest == 0) return length;
  if (cchDest < length) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::transform(lpSrcStr, lpSrcStr + length, lpDestStr,
                 dwMapFlags == LCMAP_LOWERCASE ? qx::platform::LowerCaseChar : qx::platform::UpperCaseChar);
  return length;
}
