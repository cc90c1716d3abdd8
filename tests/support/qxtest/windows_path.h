// A file of the build machine as a Windows program names it: drive Z: is the
// root of the file system, on our layer and under Wine alike.
#pragma once
#include <windows.h>

#include <string_view>

#include "qxcom/wstring.h"

namespace qxtest {

inline qx::com::WString WindowsPathOf(std::string_view path) {
  qx::com::WString result = OLESTR("Z:");
  for (char c : path) result.push_back(c == '/' ? OLECHAR('\\') : static_cast<OLECHAR>(c));
  return result;
}

}  // namespace qxtest
