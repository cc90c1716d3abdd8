// Finds a named section in an ELF file by its section headers, without
// loading the file.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qx::platform {

struct ElfSection {
  std::uint64_t fileOffset;
  std::uint64_t size;
  std::uint64_t address;  // where it lies when loaded, before relocation by the load bias
};

// Empty when the file is not a little-endian ELF file, is damaged, or has no
// section of that name with contents.
std::optional<ElfSection> FindElfSection(const std::string &posixPath, std::string_view name);
// The section's bytes.
std::optional<std::vector<std::uint8_t>> ReadElfSection(const std::string &posixPath, std::string_view name);

}  // namespace qx::platform
