/*
 * Lists the objects the dynamic linker has mapped and searches that list by handle or by address.
 * Collect turns the program headers of one object into a LoadedObject, and both lookups start from
 * a new list from LoadedObjects. Nothing is cached, so a result is a copy that describes the
 * moment of the call and does not follow later loading or unloading.
 */
#include "kernel/loaded_objects.h"

#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <climits>

namespace qx::platform {
namespace {

std::string ProgramPath() {
  char path[PATH_MAX];
  // readlink writes no terminator, so the string is built from the returned length.
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

// Runs once per object inside dl_iterate_phdr; returning 0 continues the walk, even for an object
// that is skipped.
int Collect(dl_phdr_info *info, std::size_t, void *data) {
  auto &objects = *static_cast<std::vector<LoadedObject> *>(data);
  LoadedObject object{nullptr, {}, info->dlpi_addr, {}};
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr) &header = info->dlpi_phdr[i];
    if (header.p_type != PT_LOAD) continue;
    const std::uintptr_t begin = info->dlpi_addr + header.p_vaddr;
    object.segments.emplace_back(begin, begin + header.p_memsz);
  }
  if (object.segments.empty()) return 0;
  const std::uintptr_t start = std::min_element(object.segments.begin(), object.segments.end())->first;
  // A segment need not begin on a page boundary, but its mapping does. With 4096-byte pages, a
  // lowest address of 0x401234 gives the handle 0x401000.
  object.handle = reinterpret_cast<HMODULE>(start & ~(page - 1));
  // The first object is the program; objects without a file (the vDSO) are
  // not modules.
  const std::string name = info->dlpi_name ? info->dlpi_name : "";
  if (objects.empty()) {
    object.path = ProgramPath();
  } else if (!name.empty() && name[0] == '/') {
    object.path = name;
  } else {
    return 0;
  }
  objects.push_back(std::move(object));
  return 0;
}

}  // namespace

std::vector<LoadedObject> LoadedObjects() {
  std::vector<LoadedObject> objects;
  dl_iterate_phdr(Collect, &objects);
  return objects;
}

std::optional<LoadedObject> FindLoadedObject(HMODULE handle) {
  std::vector<LoadedObject> objects = LoadedObjects();
  if (objects.empty()) return std::nullopt;
  if (!handle) return objects.front();
  for (LoadedObject &object : objects) {
    if (object.handle == handle) return std::move(object);
  }
  return std::nullopt;
}

std::optional<LoadedObject> LoadedObjectAt(const void *address) {
  const auto at = reinterpret_cast<std::uintptr_t>(address);
  for (LoadedObject &object : LoadedObjects()) {
    for (const auto &[begin, end] : object.segments) {
      // The end is exclusive, and an address in a gap between two segments belongs to no object.
      if (at >= begin && at < end) return std::move(object);
    }
  }
  return std::nullopt;
}

}  // namespace qx::platform
