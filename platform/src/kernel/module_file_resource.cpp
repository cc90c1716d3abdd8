/*
 * Copies one resource out of a module file on disk, going through its resource section instead of
 * mapping the module.
 */
#include "kernel/module_file_resource.h"

#include "kernel/elf_section.h"
#include "kernel/resource_table.h"

namespace qx::platform {

bool ReadModuleFileResource(const std::string &posixPath, LPCWSTR type, LPCWSTR name,
                            std::vector<BYTE> *data) {
  if (!data) return false;
  const auto section = ReadElfSection(posixPath, kResourceSectionName);
  if (!section) return false;
  const ResourceMatch match = FindResourceEntry(*section, type, name);
  if (match.lookup != ResourceLookup::kFound) return false;
  // The lookup has checked that this range lies within the section, so both iterators stay valid.
  const auto begin = section->begin() + match.entry.dataOffset;
  data->assign(begin, begin + match.entry.dataSize);
  return true;
}

}  // namespace qx::platform
