// Resources of a module file that is not loaded.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace qx::platform {
// Reads a resource of a module file without loading it (as LoadLibraryEx with
// LOAD_LIBRARY_AS_DATAFILE would). type and name are Windows resource identifiers:
// MAKEINTRESOURCEW(n) or a string. False when the file is not a module or has no such resource.
bool ReadModuleFileResource(const std::string &posixPath, LPCWSTR type, LPCWSTR name,
                            std::vector<BYTE> *data);
}  // namespace qx::platform
