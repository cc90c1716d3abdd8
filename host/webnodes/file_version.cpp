/*
 * Reads the four-part version from a file's version resource and hands its major part out over
 * COM, recording each request.
 */
#include "host/webnodes/file_version.h"

#include <vector>

#include "qxcom/result.h"

namespace qx::host::webnodes {

std::optional<VersionNumber> ReadFileVersion(qx::com::WStringView path) {
  const qx::com::WString file(path);
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &handle);
  if (size == 0) return std::nullopt;
  std::vector<BYTE> block(size);
  if (!GetFileVersionInfoW(file.c_str(), 0, size, block.data())) return std::nullopt;
  void *fixed = nullptr;
  UINT length = 0;
  // The root block holds the fixed part; a shorter block or a wrong signature counts as no
  // version.
  if (!VerQueryValueW(block.data(), OLESTR("\\"), &fixed, &length) || length < sizeof(VS_FIXEDFILEINFO))
    return std::nullopt;
  const auto *info = static_cast<const VS_FIXEDFILEINFO *>(fixed);
  if (info->dwSignature != VS_FFI_SIGNATURE) return std::nullopt;
  // Each DWORD packs two parts, high word first: a dwFileVersionMS of 0x000C0010 gives major 12
  // and minor 16.
  return VersionNumber{HIWORD(info->dwFileVersionMS), LOWORD(info->dwFileVersionMS),
                       HIWORD(info->dwFileVersionLS), LOWORD(info->dwFileVersionLS)};
}

HRESULT FileVersion::GetMajorVersion(LONG *major) {
  Record(7);
  QX_RETURN_E_POINTER_IF_NULL(major);
  *major = version_.major;
  return S_OK;
}

}  // namespace qx::host::webnodes
