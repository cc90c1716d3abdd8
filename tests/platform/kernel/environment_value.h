// The value of an environment variable as a string, empty when unset; used by
// the tests and by the test module.
#pragma once
#include <windows.h>

#include <string>

namespace kernel_test {

inline std::u16string EnvironmentValue(const char16_t *name) {
  std::u16string value(GetEnvironmentVariableW(name, nullptr, 0), u'\0');
  value.resize(GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size())));
  return value;
}

}  // namespace kernel_test
