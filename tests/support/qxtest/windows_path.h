// A file of the build machine as a Windows program names it: drive Z: is the
// root of the file system, on our layer and under Wine alike. A path that is
// already a Windows one (a temporary folder under Wine) stays as it is.
#pragma once
#include <windows.h>

#include <filesystem>

#include "qxcom/wstring.h"

namespace qxtest {

inline qx::com::WString WindowsPathOf(const std::filesystem::path &path) {
#ifdef _WIN32
  if (path.has_root_name()) return std::filesystem::path(path).make_preferred().wstring();
#endif
  qx::com::WString result = OLESTR("Z:");
  for (char c : path.string()) result.push_back(c == '/' ? OLECHAR('\\') : static_cast<OLECHAR>(c));
  return result;
}

}  // namespace qxtest
