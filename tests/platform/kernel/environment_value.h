// The value of an environment variable as a string, empty when unset; used by
// the tests and by the test module.
#pragma once
#include <windows.h>

#include <string>
#include "qxcom/wstring.h"

namespace kernel_test {

inline qx::com::WString EnvironmentValue(const WCHAR *name) {
  qx::com::WString value(GetEnvironmentVariableW(name, nullptr, 0), OLESTR('\0'));
  value.resize(GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size())));
  return value;
}

}  // namespace kernel_test
