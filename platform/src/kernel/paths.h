// The one place where Windows-style paths meet the POSIX file system.
#pragma once
#include <windows.h>

#include <string>

namespace qx::platform {
// The POSIX path of a Windows-style path: drive Z: is the POSIX root, '\' and '/' both separate,
// each component is matched without regard to case against what exists on disk (first exact,
// else a case-insensitive match); a relative path is taken from the current directory. Other
// drive letters can be mapped to POSIX folders (MapDrive) so that tests can place files under
// e.g. C:\Apps\... . Empty when it cannot be mapped.
std::string ToPosixPath(const char16_t *windowsPath);
// The Windows-style path (Z:\...) of a POSIX path, or of a mapped drive's folder (C:\...).
std::u16string ToWindowsPath(const std::string &posixPath);
// MapDrive(letter, posixFolder) is declared with the host's set-up in <windows.h>.
}  // namespace qx::platform
