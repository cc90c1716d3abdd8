// FindResourceW and friends on a mapped module: a resource handle is the
// address of its entry in the module's table, its data stays where the
// module is mapped, as on Windows.
#include <windows.h>

#include "com/api_boundary.h"
#include "kernel/loaded_objects.h"
#include "kernel/mapped_resources.h"
#include "kernel/resource_table.h"

namespace {

// The entry that a handle from FindResourceW stands for.
std::optional<qx::platform::ResourceEntry> EntryOf(HMODULE module, HRSRC resource,
                                                   std::span<const std::uint8_t> *section) {
  const auto mapped = qx::platform::MappedResourceSection(module);
  const auto at = reinterpret_cast<const std::uint8_t *>(resource);
  if (!mapped || at < mapped->data() || at >= mapped->data() + mapped->size()) return std::nullopt;
  *section = *mapped;
  return qx::platform::ResourceEntryAt(*mapped, static_cast<std::uint64_t>(at - mapped->data()));
}

}  // namespace

extern "C" HRSRC FindResourceW(HMODULE hModule, LPCWSTR lpName, LPCWSTR lpType) {
  return qx::platform::Win32Boundary<HRSRC>(nullptr, [&]() -> HRSRC {
    if (!qx::platform::FindLoadedObject(hModule)) {
      SetLastError(ERROR_MOD_NOT_FOUND);
      return nullptr;
    }
    const auto section = qx::platform::MappedResourceSection(hModule);
    if (!section) {
      SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
      return nullptr;
    }
    const qx::platform::ResourceMatch match = qx::platform::FindResourceEntry(*section, lpType, lpName);
    if (match.lookup != qx::platform::ResourceLookup::kFound) {
      SetLastError(qx::platform::ResourceLookupError(match.lookup));
      return nullptr;
    }
    return reinterpret_cast<HRSRC>(const_cast<std::uint8_t *>(section->data() + match.entry.entryOffset));
  });
}

extern "C" HGLOBAL LoadResource(HMODULE hModule, HRSRC hResInfo) {
  std::span<const std::uint8_t> section;
  const auto entry = EntryOf(hModule, hResInfo, &section);
  if (!entry) {
    SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    return nullptr;
  }
  return const_cast<std::uint8_t *>(section.data() + entry->dataOffset);
}

// Loaded resource data needs no locking: it is the address of the data.
extern "C" LPVOID LockResource(HGLOBAL hResData) { return hResData; }

extern "C" DWORD SizeofResource(HMODULE hModule, HRSRC hResInfo) {
  std::span<const std::uint8_t> section;
  const auto entry = EntryOf(hModule, hResInfo, &section);
  if (!entry) {
    SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    return 0;
  }
  return entry->dataSize;
}
