// The registry functions over the substitute store, with the argument and
// size rules of Windows.
#include <windows.h>

#include <algorithm>
#include <cstring>

#include "registry/registry_store.h"

namespace {

using qx::platform::registry::Key;
using qx::platform::registry::Store;

// A null name becomes the empty view, so null and "" mean the same: the starting key itself for
// Walk, and the value stored under the empty name for the value functions.
std::u16string_view NameOf(LPCWSTR name) { return name ? std::u16string_view(name) : std::u16string_view(); }

bool IsText(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ; }

// Windows takes a text whose size leaves out its terminator, where the
// terminator follows right after, to include it.
DWORD StoredSize(DWORD type, const BYTE *data, DWORD size) {
  // Binary data, empty data and sizes that are not whole characters stay as given, so the reads
  // below begin with at least one full character. With REG_SZ "ab" and size 4, last is 'b' and
  // next is 0, so 6 is stored; with size 6, last is already 0 and the size stays 6.
  if (!IsText(type) || size < sizeof(WCHAR) || size % sizeof(WCHAR)) return size;
  WCHAR last = 0, next = 0;
  // The data is only a BYTE pointer and may be unaligned for WCHAR, hence memcpy.
  std::memcpy(&last, data + size - sizeof(WCHAR), sizeof(WCHAR));
  if (!last) return size;
  // Like Windows, this looks at the character after the counted data.
  std::memcpy(&next, data + size, sizeof(WCHAR));
  return next ? size : size + static_cast<DWORD>(sizeof(WCHAR));
}

LSTATUS OpenOrCreate(HKEY parent, LPCWSTR subKey, REGSAM access, bool create, PHKEY result,
                     LPDWORD disposition) {
  if (!result) return ERROR_INVALID_PARAMETER;
  // Held until the return, so that no other thread closes the parent or changes the tree between
  // the lookup, the walk and the new handle.
  auto lock = Store::Instance().Lock();
  auto from = Store::Instance().Resolve(parent);
  if (!from) return ERROR_INVALID_HANDLE;
  bool created = false;
  std::shared_ptr<Key> key = Store::Instance().Walk(from->key, NameOf(subKey), create, &created);
  if (!key) return ERROR_FILE_NOT_FOUND;
  *result = Store::Instance().Open(std::move(key), access);
  // This speaks of the last name in the path alone: an empty path reports REG_OPENED_EXISTING_KEY.
  if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  return ERROR_SUCCESS;
}

}  // namespace

extern "C" {

// The unnamed arguments have no effect here.
LSTATUS RegCreateKeyExW(HKEY hKey, LPCWSTR lpSubKey, DWORD, LPWSTR, DWORD, REGSAM samDesired,
                        LPSECURITY_ATTRIBUTES, PHKEY phkResult, LPDWORD lpdwDisposition) {
  return OpenOrCreate(hKey, lpSubKey, samDesired, true, phkResult, lpdwDisposition);
}

LSTATUS RegOpenKeyExW(HKEY hKey, LPCWSTR lpSubKey, DWORD, REGSAM samDesired, PHKEY phkResult) {
  return OpenOrCreate(hKey, lpSubKey, samDesired, false, phkResult, nullptr);
}

LSTATUS RegSetValueExW(HKEY hKey, LPCWSTR lpValueName, DWORD, DWORD dwType, const BYTE *lpData,
                       DWORD cbData) {
  // Null data is accepted with size 0: StoredSize then returns before reading it, and the value is
  // stored empty.
  if (!lpData && cbData) return ERROR_NOACCESS;
  auto lock = Store::Instance().Lock();
  auto open = Store::Instance().Resolve(hKey);
  if (!open) return ERROR_INVALID_HANDLE;
  if (!(open->access & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
  // Replaces type and data together when the name exists in any case; the map keeps the spelling
  // that was stored first.
  open->key->values[std::u16string(NameOf(lpValueName))] = {
      dwType, std::vector<BYTE>(lpData, lpData + StoredSize(dwType, lpData, cbData))};
  return ERROR_SUCCESS;
}

LSTATUS RegDeleteValueW(HKEY hKey, LPCWSTR lpValueName) {
  auto lock = Store::Instance().Lock();
  auto open = Store::Instance().Resolve(hKey);
  if (!open) return ERROR_INVALID_HANDLE;
  if (!(open->access & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
  auto found = open->key->values.find(NameOf(lpValueName));
  if (found == open->key->values.end()) return ERROR_FILE_NOT_FOUND;
  open->key->values.erase(found);
  return ERROR_SUCCESS;
}

LSTATUS RegQueryValueExW(HKEY hKey, LPCWSTR lpValueName, LPDWORD, LPDWORD lpType, LPBYTE lpData,
                         LPDWORD lpcbData) {
  if (lpData && !lpcbData) return ERROR_INVALID_PARAMETER;
  auto lock = Store::Instance().Lock();
  auto open = Store::Instance().Resolve(hKey);
  if (!open) return ERROR_INVALID_HANDLE;
  if (!(open->access & KEY_QUERY_VALUE)) return ERROR_ACCESS_DENIED;
  auto found = open->key->values.find(NameOf(lpValueName));
  if (found == open->key->values.end()) return ERROR_FILE_NOT_FOUND;
  const auto &value = found->second;
  const DWORD size = static_cast<DWORD>(value.data.size());
  if (lpType) *lpType = value.type;
  if (!lpcbData) return ERROR_SUCCESS;
  // Read before the next line overwrites it, since the same variable brings the buffer's size in
  // and takes the value's size out.
  const DWORD room = *lpcbData;
  *lpcbData = size;
  if (!lpData) return ERROR_SUCCESS;
  // Type and needed size are already written, so the caller can retry with a larger buffer. A
  // 4-byte buffer for a 6-byte value gets 6 and ERROR_MORE_DATA, and stays untouched.
  if (room < size) return ERROR_MORE_DATA;
  std::copy(value.data.begin(), value.data.end(), lpData);
  return ERROR_SUCCESS;
}

LSTATUS RegCloseKey(HKEY hKey) {
  // Predefined keys have no entry in the handle table, so Close would report them as invalid.
  if (hKey == HKEY_LOCAL_MACHINE || hKey == HKEY_CURRENT_USER || hKey == HKEY_CLASSES_ROOT)
    return ERROR_SUCCESS;
  auto lock = Store::Instance().Lock();
  return Store::Instance().Close(hKey) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

}  // extern "C"
