// Tests that change process-wide variables and the command line put them back.
#pragma once
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace qxtest {

using WString = std::basic_string<WCHAR>;

inline std::optional<WString> ReadVariable(const WCHAR *name) {
  // 32767 characters is the system's limit for a variable, so one call is enough.
  std::vector<WCHAR> buffer(32767);
  const DWORD length = GetEnvironmentVariableW(name, buffer.data(), static_cast<DWORD>(buffer.size()));
  // An existing but empty variable also has length 0, so the error code is what marks an absent
  // one.
  if (length == 0 && GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
  return WString(buffer.data(), length);
}

inline void WriteVariable(const WCHAR *name, const std::optional<WString> &value) {
  // A null value deletes the variable, so one that was absent when saved becomes absent again, not
  // empty.
  SetEnvironmentVariableW(name, value ? value->c_str() : nullptr);
}

// Restores the named variables on destruction.
class EnvironmentGuard {
 public:
  // Values are saved here, so construct the guard before changing the variables.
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
