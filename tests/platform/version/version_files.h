// The executables the build writes for these tests, and files written on the
// spot, named as a Windows program names them.
#pragma once
#include <windows.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "qxcom/wstring.h"
#include "qxtest/windows_path.h"

namespace version_test {

inline qx::com::WString FilePath(const std::string &name) {
  return qxtest::WindowsPathOf(std::string(QX_VERSION_FILES) + "/" + name);
}

// Writes bytes to a file of the test folder and answers its Windows path.
inline qx::com::WString WriteFile(const std::string &name, const std::vector<std::uint8_t> &bytes) {
  std::ofstream out(std::string(QX_VERSION_FILES) + "/" + name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return FilePath(name);
}

}  // namespace version_test
