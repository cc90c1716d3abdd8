// Where Wine answers otherwise than Windows, a case states both answers, as
// Wine's own tests mark theirs todo_wine: it expects Windows' answer on
// Windows (and on our layer, which behaves as Windows does) and Wine's answer
// under Wine. A change in Wine then shows as a failure instead of passing
// unseen.
#pragma once
#include <windows.h>

#include <optional>
#include <type_traits>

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

// Windows' answer, or Wine's under Wine.
template <typename T>
T WindowsOrWine(T windows, std::type_identity_t<T> wine) {
  return RunningUnderWine() ? wine : windows;
}

// For a table of cases: Windows' answer, or Wine's under Wine where the case
// gives one.
template <typename T>
T WindowsOrWine(T windows, const std::optional<T> &wine) {
  return RunningUnderWine() && wine ? *wine : windows;
}

}  // namespace qxtest
