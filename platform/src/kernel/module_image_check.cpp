/*
 * Judges from the ELF header and program headers alone whether a file may go to the dynamic
 * linker, and gives the answer as a Win32 error. The open status settles the missing and
 * unreadable cases, and only a regular file gets its headers read.
 */
#include "kernel/module_image_check.h"

#include <elf.h>
#include <link.h>

#include <cstring>
#include <vector>

#include "kernel/regular_file.h"

namespace qx::platform {
namespace {

#if defined(__x86_64__)
constexpr Elf64_Half kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr Elf64_Half kMachine = EM_AARCH64;
#elif defined(__i386__)
constexpr Elf32_Half kMachine = EM_386;
#else
#error "the machine of this platform's modules is not known"
#endif
constexpr unsigned char kClass = sizeof(void *) == 8 ? ELFCLASS64 : ELFCLASS32;

// Subtracting instead of adding keeps huge values from wrapping: with size 100 and offset 90, a
// count of 20 fails because only 10 bytes remain.
bool WithinFile(std::uint64_t offset, std::uint64_t count, std::uint64_t size) {
  return offset <= size && count <= size - offset;
}

bool IsLoadableImage(const RegularFile &file) {
  ElfW(Ehdr) header;
  if (!file.Read(0, &header, sizeof header)) return false;
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != kClass ||
      header.e_ident[EI_DATA] != ELFDATA2LSB || header.e_ident[EI_VERSION] != EV_CURRENT ||
      header.e_type != ET_DYN || header.e_machine != kMachine || header.e_phentsize != sizeof(ElfW(Phdr)) ||
      header.e_phnum == 0) {
    return false;
  }
  std::vector<ElfW(Phdr)> segments(header.e_phnum);
  // Read refuses a range past the end of the file, so e_phoff needs no check of its own.
  if (!file.Read(header.e_phoff, segments.data(), segments.size() * sizeof(ElfW(Phdr)))) return false;
  for (const ElfW(Phdr) & segment : segments) {
    if (!WithinFile(segment.p_offset, segment.p_filesz, file.size())) return false;
    // A segment may be larger in memory than in the file, the rest being zero-filled, but not the
    // reverse.
    if (segment.p_type == PT_LOAD && segment.p_filesz > segment.p_memsz) return false;
  }
  return true;
}

}  // namespace

DWORD CheckModuleImage(const std::string &posixPath) {
  const RegularFile file(posixPath);
  switch (file.status()) {
    case FileStatus::kRead:
      return IsLoadableImage(file) ? ERROR_SUCCESS : ERROR_BAD_EXE_FORMAT;
    case FileStatus::kMissing:
      return ERROR_MOD_NOT_FOUND;
    case FileStatus::kAccessDenied:
      return ERROR_ACCESS_DENIED;
    default:
      return ERROR_BAD_EXE_FORMAT;
  }
}

}  // namespace qx::platform
