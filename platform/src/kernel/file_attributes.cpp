// What the file system says of a path: folder, read-only or plain file, and
// when there is nothing, whether the file or a folder on its way is missing.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "kernel/paths.h"

namespace {

bool Exists(const std::string &path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0;
}

// Windows tells a missing last component (the file) from a missing folder
// before it.
DWORD MissingError(const std::string &path, int error) {
  switch (error) {
    case ENOENT: {
      const auto cut = path.rfind('/');
      const std::string folder = cut == 0 ? std::string("/") : path.substr(0, cut);
      return cut != std::string::npos && Exists(folder) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
    }
    case EACCES:
    case EPERM:
      return ERROR_ACCESS_DENIED;
    case ENAMETOOLONG:
      return ERROR_FILENAME_EXCED_RANGE;
    default:
      return ERROR_PATH_NOT_FOUND;
  }
}

}  // namespace

extern "C" DWORD GetFileAttributesW(LPCWSTR name) {
  if (!name) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_FILE_ATTRIBUTES;
  }
  const std::string path = qx::platform::ToPosixPath(name);
  if (path.empty()) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return INVALID_FILE_ATTRIBUTES;
  }
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) {
    SetLastError(MissingError(path, errno));
    return INVALID_FILE_ATTRIBUTES;
  }
  if (S_ISDIR(status.st_mode)) return FILE_ATTRIBUTE_DIRECTORY;
  return access(path.c_str(), W_OK) == 0 ? FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_READONLY;
}
