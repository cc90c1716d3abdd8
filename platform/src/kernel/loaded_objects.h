// What the dynamic linker has mapped into the process: every shared object
// and the program itself, whoever loaded them. An object's HMODULE is the
// address where its mapping starts, as on Windows.
#pragma once
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qx::platform {

struct LoadedObject {
  HMODULE handle;
  std::string path;     // POSIX path of its file
  std::uintptr_t bias;  // added to the file's addresses once mapped
  std::vector<std::pair<std::uintptr_t, std::uintptr_t>> segments;  // mapped [begin, end)
};

std::vector<LoadedObject> LoadedObjects();
// The program when handle is null.
std::optional<LoadedObject> FindLoadedObject(HMODULE handle);
std::optional<LoadedObject> LoadedObjectAt(const void *address);

}  // namespace qx::platform
