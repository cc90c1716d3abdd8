#include "plugins/opera/program_version.h"

#include <vector>

namespace qxOpenApps {

std::optional<WORD> FileMajorVersion(const qx::com::WString &path) {
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &handle);
  if (size == 0) return std::nullopt;
  std::vector<BYTE> block(size);
  if (!GetFileVersionInfoW(path.c_str(), 0, size, block.data())) return std::nullopt;
  void *found = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(block.data(), OLESTR("\\"), &found, &length) || !found ||
      length < sizeof(VS_FIXEDFILEINFO)) {
    return std::nullopt;
  }
  const auto *fixed = static_cast<const VS_FIXEDFILEINFO *>(found);
  if (fixed->dwSignature != VS_FFI_SIGNATURE) return std::nullopt;
  return HIWORD(fixed->dwFileVersionMS);
}

}  // namespace qxOpenApps
