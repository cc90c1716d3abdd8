// Environment variables as tests read and set them; tests that change
// process-wide variables put them back with a guard.
#pragma once
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "qxcom/wstring.h"

namespace qxtest {

using qx::com::WString;

// The value, or nothing when the variable is not set.
inline std::optional<WString> ReadVariable(const WCHAR *name) {
  const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
  if (size == 0) {
    if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
    return WString();
  }
  WString value(size, OLECHAR('\0'));
  value.resize(GetEnvironmentVariableW(name, value.data(), size));
  return value;
}

// The value, empty when the variable is not set.
inline WString EnvironmentValue(const WCHAR *name) { return ReadVariable(name).value_or(WString()); }

inline void WriteVariable(const WCHAR *name, const std::optional<WString> &value) {
  SetEnvironmentVariableW(name, value ? value->c_str() : nullptr);
}

// Restores the named variables on destruction.
class EnvironmentGuard {
 public:
  explicit EnvironmentGuard(std::vector<WString> names) {
    for (auto &name : names) saved_.emplace_back(name, ReadVariable(name.c_str()));
  }
  ~EnvironmentGuard() {
    for (auto &[name, value] : saved_) WriteVariable(name.c_str(), value);
  }

 private:
  std::vector<std::pair<WString, std::optional<WString>>> saved_;
};

inline WString W(const char *text) { return WString(text, text + std::char_traits<char>::length(text)); }

}  // namespace qxtest
