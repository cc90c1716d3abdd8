// The resource table that a module carries in its ".qxrsrc" section, as
// qx_add_resources (cmake/Resources.cmake) writes it. All numbers are 32-bit
// little-endian:
//   header:  "QXRS", version 1, entry count, 0
//   entry:   type id, type name offset, name id, name offset, data offset, data size
// An identifier is a name when its offset is not zero (a NUL-terminated
// UTF-16 string at that offset from the start of the section), else the id.
#pragma once
#include <windows.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace qx::platform {

inline constexpr std::string_view kResourceSectionName = ".qxrsrc";

struct ResourceEntry {
  std::uint32_t entryOffset;  // where the entry's record starts: its handle
  std::uint32_t dataOffset;
  std::uint32_t dataSize;
};

enum class ResourceLookup { kFound, kNoTable, kNoType, kNoName };

struct ResourceMatch {
  ResourceLookup lookup;
  ResourceEntry entry;
};

// type and name are Windows resource identifiers (MAKEINTRESOURCEW(n), a
// string, or "#n"); names compare without regard to case.
ResourceMatch FindResourceEntry(std::span<const std::uint8_t> section, LPCWSTR type, LPCWSTR name);
// The entry whose record starts at the offset, if one does.
std::optional<ResourceEntry> ResourceEntryAt(std::span<const std::uint8_t> section,
                                             std::uint64_t entryOffset);
// The Win32 error of a failed lookup.
DWORD ResourceLookupError(ResourceLookup lookup);

}  // namespace qx::platform
