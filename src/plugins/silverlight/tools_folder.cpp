#include "plugins/silverlight/tools_folder.h"

#include <windows.h>
#include <winreg.h>

namespace qxOpenApps::silverlight {
namespace {

constexpr DWORD kValueBytes = 520;

qx::com::WString ProductPathValue() {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kSetupKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return {};
  OLECHAR buffer[kValueBytes / sizeof(OLECHAR) + 1] = {};
  DWORD type = REG_NONE;
  DWORD size = kValueBytes;
  const LSTATUS status =
      RegQueryValueExW(key, kProductPathValue, nullptr, &type, reinterpret_cast<BYTE *>(buffer), &size);
  RegCloseKey(key);
  if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return {};
  // The stored text may or may not end in its terminator; the buffer has
  // room for one more either way.
  buffer[size / sizeof(OLECHAR)] = 0;
  return qx::com::WString(buffer);
}

}  // namespace

qx::com::WString ToolsFolder() {
  qx::com::WString folder = ProductPathValue();
  if (!folder.empty()) folder += OLESTR("Open Apps\\Silverlight\\");
  return folder;
}

}  // namespace qxOpenApps::silverlight
