// How a module name becomes a module: the default ".dll" extension, modules
// already mapped, and the folders searched for a name without a path.
#pragma once
#include <windows.h>

#include <optional>
#include <string>

#include "kernel/loaded_objects.h"

namespace qx::platform {
// The mapped module of that name: by its path when the name has one, else by
// its file name; both without regard to case.
std::optional<LoadedObject> FindMappedModule(LPCWSTR name);
// The file LoadLibraryW loads for the name: a mapped module of that name,
// else the first found in the program's folder, the system folder (the
// platform library's), the current folder and the folders of PATH.
std::optional<std::string> FindModuleFile(LPCWSTR name);
}  // namespace qx::platform
