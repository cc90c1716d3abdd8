/*
 * Turns a module name into a mapped object or the path of a file. Both lookups first settle the
 * extension. A name with a path is then resolved directly, while a bare file name is compared with
 * the mapped modules and, when a file is wanted, tried in the search folders in order.
 */
#include "kernel/module_search.h"

#include <sys/stat.h>

#include <string_view>
#include <vector>

#include "kernel/paths.h"
#include "kernel/text_case.h"
#include "qxcom/utf8.h"

namespace qx::platform {
namespace {

// A colon ends the folder part too, so the file name in "C:foo" starts at 2. A result of 0 means
// no path at all, which HasPath relies on.
std::size_t FileNameStart(std::u16string_view path) {
  const std::size_t separator = path.find_last_of(u"\\/:");
  return separator == std::u16string_view::npos ? 0 : separator + 1;
}

bool HasPath(std::u16string_view name) { return FileNameStart(name) != 0; }

// Without an extension the name means a ".dll"; a trailing dot means no
// extension at all.
std::u16string WithDefaultExtension(std::u16string_view name) {
  std::u16string result(name);
  if (!result.empty() && result.back() == u'.') {
    result.pop_back();
  } else if (result.find(u'.', FileNameStart(result)) == std::u16string::npos) {
    // The dot is sought in the file name only: "a.b\foo" still becomes "a.b\foo.dll".
    result += u".dll";
  }
  return result;
}

// Without a slash, npos + 1 wraps to 0 and the whole string is the file name.
std::u16string FileNameOf(const std::string &posixPath) {
  return qx::com::FromUtf8(posixPath.substr(posixPath.find_last_of('/') + 1));
}

bool IsRegularFile(const std::string &path) {
  struct stat info;
  return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The trailing slash is kept so that an object directly under the root yields "/" and not an empty
// path.
std::u16string FolderOf(const LoadedObject &object) {
  return ToWindowsPath(object.path.substr(0, object.path.find_last_of('/') + 1));
}

// The program's folder, the system folder (where this platform library and
// the system's other modules lie), the current folder, then PATH.
std::vector<std::u16string> SearchFolders() {
  std::vector<std::u16string> folders;
  if (const auto program = FindLoadedObject(nullptr)) folders.push_back(FolderOf(*program));
  // The address of a function defined here leads to the object that contains this code.
  if (const auto system = LoadedObjectAt(reinterpret_cast<const void *>(&FindModuleFile)))
    folders.push_back(FolderOf(*system));
  folders.push_back(u".");
  // The first call returns the size with the terminator, the second the length without it, so the
  // resize also drops the terminator.
  std::u16string path(GetEnvironmentVariableW(u"PATH", nullptr, 0), u'\0');
  path.resize(GetEnvironmentVariableW(u"PATH", path.data(), static_cast<DWORD>(path.size())));
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t end = std::min(path.find(u';', start), path.size());
    // An empty entry is skipped, since it would turn into "\name", a file in the root of the
    // current drive.
    if (end > start) folders.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return folders;
}

// wanted already has its extension.
std::optional<LoadedObject> FindMapped(const std::u16string &wanted) {
  const bool byPath = HasPath(wanted);
  // Going to POSIX and back makes a relative path absolute and applies "." and "..", so it can be
  // compared with the path of a mapped object.
  const std::u16string wantedPath = byPath ? ToWindowsPath(ToPosixPath(wanted.c_str())) : std::u16string();
  for (LoadedObject &object : LoadedObjects()) {
    if (byPath ? EqualIgnoringCase(ToWindowsPath(object.path), wantedPath)
               : EqualIgnoringCase(FileNameOf(object.path), wanted)) {
      return std::move(object);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<LoadedObject> FindMappedModule(LPCWSTR name) { return FindMapped(WithDefaultExtension(name)); }

std::optional<std::string> FindModuleFile(LPCWSTR name) {
  const std::u16string file = WithDefaultExtension(name);
  if (HasPath(file)) {
    std::string path = ToPosixPath(file.c_str());
    return IsRegularFile(path) ? std::optional(std::move(path)) : std::nullopt;
  }
  // A mapped module wins over a file in an earlier folder, so loading a bare name again reaches
  // the same module.
  if (const auto mapped = FindMapped(file)) return mapped->path;
  for (const std::u16string &folder : SearchFolders()) {
    std::string path = ToPosixPath((folder + u"\\" + file).c_str());
    if (IsRegularFile(path)) return path;
  }
  return std::nullopt;
}

}  // namespace qx::platform
