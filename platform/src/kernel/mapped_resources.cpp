#include "kernel/mapped_resources.h"

#include "kernel/elf_section.h"
#include "kernel/loaded_objects.h"
#include "kernel/resource_table.h"

namespace qx::platform {

// The section headers of the module's file say where the table was placed;
// the load bias says where that is now. The file may have changed since it
// was mapped, so the place must lie inside what is mapped.
std::optional<std::span<const std::uint8_t>> MappedResourceSection(HMODULE module) {
  const auto object = FindLoadedObject(module);
  if (!object) return std::nullopt;
  const auto section = FindElfSection(object->path, kResourceSectionName);
  if (!section || section->address == 0) return std::nullopt;
  const std::uintptr_t begin = object->bias + section->address;
  for (const auto &[segmentBegin, segmentEnd] : object->segments) {
    if (begin >= segmentBegin && begin <= segmentEnd && section->size <= segmentEnd - begin) {
      return std::span(reinterpret_cast<const std::uint8_t *>(begin), section->size);
    }
  }
  return std::nullopt;
}

}  // namespace qx::platform
