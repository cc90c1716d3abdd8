#include "host/loader/product_folder.h"

#include <windows.h>

#include "qxcom/utf8.h"

namespace qx::host {
namespace {

qx::com::WString EnvironmentVariable(const OLECHAR *name) {
  qx::com::WString value(32767, 0);
  const DWORD length = GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
  value.resize(length < value.size() ? length : 0);
  return value;
}

qx::com::WString ProgramFolder() {
  qx::com::WString file(MAX_PATH, 0);
  const DWORD length = GetModuleFileNameW(nullptr, file.data(), static_cast<DWORD>(file.size()));
  file.resize(length < file.size() ? length : 0);
  const auto cut = file.find_last_of(OLESTR("\\:"));
  return cut == qx::com::WString::npos ? qx::com::WString() : file.substr(0, cut);
}

}  // namespace

qx::com::WString WindowsPathOf(const std::filesystem::path &path) {
  qx::com::WString windows = OLESTR("Z:");
  for (const auto &component : std::filesystem::absolute(path).lexically_normal().relative_path()) {
    if (component.empty()) continue;
    windows += OLESTR("\\");
    windows += qx::com::FromUtf8(component.string());
  }
  return windows;
}

qx::com::WString FindProductFolder(const std::optional<std::filesystem::path> &named) {
  if (named) return WindowsPathOf(*named);
  if (auto variable = EnvironmentVariable(kProductPathVariable); !variable.empty()) return variable;
  return ProgramFolder();
}

}  // namespace qx::host
