// Version information of a file: the version resource (type 16, name 1) of a
// Windows executable, read from the file's bytes, and the values in it.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "kernel/paths.h"
#include "version/pe_resources.h"
#include "version/version_blocks.h"

namespace {

using qx::platform::version::PeLookup;

// The file's version resource, or false with the thread's last error set.
bool ReadVersionResource(LPCWSTR fileName, std::vector<std::uint8_t> *resource) {
  if (!fileName || !*fileName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  const std::string path = qx::platform::ToPosixPath(fileName);
  std::ifstream in(path, std::ios::binary);
  if (path.empty() || !in) {
    std::error_code error;
    const bool folderExists =
        !path.empty() && std::filesystem::is_directory(std::filesystem::path(path).parent_path(), error);
    SetLastError(folderExists ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND);
    return false;
  }
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  const PeLookup lookup =
      qx::platform::version::FindPeResource(bytes.data(), bytes.size(), 16, VS_VERSION_INFO, resource);
  if (lookup != PeLookup::kFound) {
    SetLastError(qx::platform::version::ErrorOf(lookup));
    return false;
  }
  if (!qx::platform::version::VersionResourceLength(resource->data(), resource->size())) {
    SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    return false;
  }
  return true;
}

}  // namespace

extern "C" DWORD GetFileVersionInfoSizeW(LPCWSTR lptstrFilename, LPDWORD lpdwHandle) {
  if (lpdwHandle) *lpdwHandle = 0;
  std::vector<std::uint8_t> resource;
  if (!ReadVersionResource(lptstrFilename, &resource)) return 0;
  return static_cast<DWORD>(resource.size());
}

extern "C" BOOL GetFileVersionInfoW(LPCWSTR lptstrFilename, DWORD dwHandle, DWORD dwLen, LPVOID lpData) {
  if (!lpData) {
    SetLastError(ERROR_INVALID_DATA);
    return FALSE;
  }
  std::vector<std::uint8_t> resource;
  if (!ReadVersionResource(lptstrFilename, &resource)) return FALSE;
  const std::size_t length = std::min<std::size_t>(dwLen, resource.size());
  std::memcpy(lpData, resource.data(), length);
  // A buffer too small for the whole resource holds what fits, and its root
  // block says so, so that VerQueryValueW never reads past it.
  if (length < resource.size() && length >= 2) {
    auto *root = static_cast<BYTE *>(lpData);
    root[0] = static_cast<BYTE>(length);
    root[1] = static_cast<BYTE>(length >> 8);
  }
  return TRUE;
}

extern "C" BOOL VerQueryValueW(LPCVOID pBlock, LPCWSTR lpSubBlock, LPVOID *lplpBuffer, UINT *puLen) {
  if (!pBlock || !lpSubBlock || !lplpBuffer) return FALSE;
  const auto *block = static_cast<const BYTE *>(pBlock);
  const std::size_t size = block[0] | block[1] << 8;
  qx::platform::version::VersionValue value;
  if (!qx::platform::version::FindVersionValue(block, size, lpSubBlock, &value)) {
    SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
    return FALSE;
  }
  *lplpBuffer = const_cast<BYTE *>(value.data);
  if (puLen) *puLen = value.length;
  return TRUE;
}
