/*
 * Looks up one section of an ELF file by name, reading only the headers and names it needs.
 * FindElfSection checks the identification bytes and picks the 32-bit or 64-bit instance of Find,
 * which walks the section header table and compares names from the string table. ReadElfSection
 * builds on that result and copies the contents out. Failure at any stage comes back as an empty
 * optional, without a reason.
 */
#include "kernel/elf_section.h"

#include <elf.h>

#include <algorithm>
#include <bit>
#include <cstring>

#include "kernel/regular_file.h"

namespace qx::platform {
namespace {

// Headers are read as the host's own structures.
static_assert(std::endian::native == std::endian::little);

// Every offset and count comes from the file; RegularFile::Read checks
// each against the file's size.
template <typename Header, typename SectionHeader>
std::optional<ElfSection> Find(const RegularFile &file, std::string_view name) {
  Header header;
  if (!file.Read(0, &header, sizeof header) || header.e_shentsize != sizeof(SectionHeader))
    return std::nullopt;
  auto section = [&](std::uint64_t index, SectionHeader *out) {
    return file.Read(header.e_shoff + index * sizeof(SectionHeader), out, sizeof(SectionHeader));
  };
  // Past 0xff00 sections the real count and string-table index live in the
  // first section header.
  std::uint64_t count = header.e_shnum;
  std::uint64_t namesIndex = header.e_shstrndx;
  if (header.e_shoff != 0 && (count == 0 || namesIndex == SHN_XINDEX)) {
    SectionHeader first;
    if (!section(0, &first)) return std::nullopt;
    if (count == 0) count = first.sh_size;
    if (namesIndex == SHN_XINDEX) namesIndex = first.sh_link;
  }
  // The count comes from the file, so it is held to the number of headers the file could contain,
  // which also bounds the loop below. With 64-byte headers, a 6400-byte file allows at most 100.
  if (header.e_shoff == 0 || namesIndex >= count || count > file.size() / sizeof(SectionHeader))
    return std::nullopt;
  SectionHeader names;
  if (!section(namesIndex, &names)) return std::nullopt;
  // The terminator is part of the comparison, so a search for ".text" does not stop at
  // ".text.hot": the sixth byte is '.' there, not zero.
  std::vector<char> wanted(name.begin(), name.end());
  wanted.push_back('\0');
  std::vector<char> candidate(wanted.size());
  for (std::uint64_t i = 0; i < count; ++i) {
    SectionHeader current;
    if (!section(i, &current) || current.sh_name >= names.sh_size) continue;
    // A name runs to its terminator; reading one byte past the wanted length
    // is enough to tell.
    const std::uint64_t available = std::min<std::uint64_t>(wanted.size(), names.sh_size - current.sh_name);
    if (available != wanted.size() ||
        !file.Read(names.sh_offset + current.sh_name, candidate.data(), available) ||
        std::memcmp(candidate.data(), wanted.data(), wanted.size()) != 0) {
      continue;
    }
    // Subtracting from the file size avoids the sum of offset and size, which could wrap around in
    // 64 bits. A SHT_NOBITS section takes up no bytes in the file, so it has nothing to return.
    // The first section with the name decides; a later one is not tried.
    if (current.sh_type == SHT_NOBITS || current.sh_offset > file.size() ||
        current.sh_size > file.size() - current.sh_offset) {
      return std::nullopt;
    }
    return ElfSection{current.sh_offset, current.sh_size, current.sh_addr};
  }
  return std::nullopt;
}

}  // namespace

std::optional<ElfSection> FindElfSection(const std::string &posixPath, std::string_view name) {
  const RegularFile file(posixPath);
  unsigned char ident[EI_NIDENT];
  if (!file.Read(0, ident, sizeof ident) || std::memcmp(ident, ELFMAG, SELFMAG) != 0 ||
      ident[EI_DATA] != ELFDATA2LSB) {
    return std::nullopt;
  }
  if (ident[EI_CLASS] == ELFCLASS64) return Find<Elf64_Ehdr, Elf64_Shdr>(file, name);
  if (ident[EI_CLASS] == ELFCLASS32) return Find<Elf32_Ehdr, Elf32_Shdr>(file, name);
  return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> ReadElfSection(const std::string &posixPath, std::string_view name) {
  const std::optional<ElfSection> section = FindElfSection(posixPath, name);
  if (!section) return std::nullopt;
  const RegularFile file(posixPath);
  // FindElfSection has already held the size to that of the file, which limits this allocation.
  std::vector<std::uint8_t> bytes(section->size);
  if (!file.Read(section->fileOffset, bytes.data(), bytes.size())) return std::nullopt;
  return bytes;
}

}  // namespace qx::platform
