// What LoadLibraryW checks of a module file before the dynamic linker maps
// it: the linker trusts the file, and touching a mapped page that lies past
// the end of a cut file kills the process (SIGBUS).
#pragma once
#include <windows.h>

#include <string>

namespace qx::platform {
// ERROR_SUCCESS for a regular file holding a shared object of this
// machine whose header and every segment lie within the file;
// ERROR_ACCESS_DENIED when it cannot be read, ERROR_MOD_NOT_FOUND when it is
// gone, ERROR_BAD_EXE_FORMAT for anything else.
DWORD CheckModuleImage(const std::string &posixPath);
}  // namespace qx::platform
