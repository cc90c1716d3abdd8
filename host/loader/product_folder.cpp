/*
 * Works out the product folder from up to three sources in turn. A folder named by the caller is
 * made absolute and converted to Windows style; the environment variable's value is returned as it
 * stands; and the program's own folder is cut from its module path.
 */
#include "host/loader/product_folder.h"

#include <windows.h>

#include <system_error>

#include "qxcom/utf8.h"

namespace qx::host {
namespace {

qx::com::WString EnvironmentVariable(const OLECHAR *name) {
  qx::com::WString value(32767, 0);
  const DWORD length = GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
  // On success the length leaves out the terminator; for a buffer that is too small it is the size
  // needed, so a length not below the buffer size gives an empty value. A missing variable gives 0
  // and is empty too.
  value.resize(length < value.size() ? length : 0);
  return value;
}

// The real host reads its own path into MAX_PATH characters; a longer one is
// cut there, and a folder taken from the cut path would be another folder.
qx::com::WString ProgramFolder() {
  qx::com::WString file(MAX_PATH, 0);
  const DWORD length = GetModuleFileNameW(nullptr, file.data(), static_cast<DWORD>(file.size()));
  // A path that was cut is reported with a length equal to the buffer size.
  if (length == 0 || length >= file.size())
    throw ProductFolderError(
        "the program's path is longer than MAX_PATH allows (259 characters), so its product folder is "
        "unknown; "
        "name the folder as the argument or in the Quorvix10_Product_Path variable");
  file.resize(length);
  // The separator goes too: C:\App\host.exe gives C:\App.
  const auto cut = file.find_last_of(OLESTR("\\:"));
  return cut == qx::com::WString::npos ? qx::com::WString() : file.substr(0, cut);
}

}  // namespace

qx::com::WString WindowsPathOf(const std::filesystem::path &path) {
  std::error_code error;
  const auto absolute = std::filesystem::absolute(path, error);
  if (error) throw ProductFolderError("no folder \"" + path.string() + "\": " + error.message());
  if (path.has_root_name()) {  // a Windows path with its drive, as on Windows
    const std::u16string text = absolute.lexically_normal().u16string();
    return qx::com::WString(text.begin(), text.end());
  }
  // For example, /opt/app becomes Z:\opt\app.
  qx::com::WString windows = OLESTR("Z:");
  for (const auto &component : absolute.lexically_normal().relative_path()) {
    // A trailing slash leaves an empty last component, which would otherwise add a stray
    // backslash.
    if (component.empty()) continue;
    windows += OLESTR("\\");
    windows += qx::com::FromUtf8(component.string());
  }
  return windows;
}

qx::com::WString FindProductFolder(const std::optional<std::filesystem::path> &named) {
  if (named) {
    if (named->empty()) throw ProductFolderError("the product folder named is empty");
    return WindowsPathOf(*named);
  }
  if (auto variable = EnvironmentVariable(kProductPathVariable); !variable.empty()) return variable;
  return ProgramFolder();
}

}  // namespace qx::host
