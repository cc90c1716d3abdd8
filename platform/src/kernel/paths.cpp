#include "kernel/paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "kernel/text_case.h"
#include "qxcom/utf8.h"

namespace qx::platform {
namespace {

class DriveTable {
 public:
  void Set(char16_t letter, const std::string &folder) {
    std::lock_guard lock(mutex_);
    if (folder.empty()) {
      folders_.erase(letter);
    } else {
      folders_[letter] = folder;
    }
  }
  std::optional<std::string> Folder(char16_t letter) {
    std::lock_guard lock(mutex_);
    const auto found = folders_.find(letter);
    if (found == folders_.end()) return std::nullopt;
    return found->second;
  }
  // The drive whose folder holds the path most closely (the longest folder).
  std::optional<std::pair<char16_t, std::string>> DriveOf(const std::string &path) {
    std::lock_guard lock(mutex_);
    std::optional<std::pair<char16_t, std::string>> best;
    for (const auto &[letter, folder] : folders_) {
      const bool inside = folder == "/" || path == folder || path.starts_with(folder + "/");
      if (inside && (!best || folder.size() > best->second.size())) best.emplace(letter, folder);
    }
    return best;
  }

 private:
  std::mutex mutex_;
  std::map<char16_t, std::string> folders_{{u'Z', "/"}};
};

DriveTable &Drives() {
  static DriveTable table;
  return table;
}

bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

char16_t DriveLetter(char16_t c) {
  if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - u'a' + u'A');
  return (c >= u'A' && c <= u'Z') ? c : 0;
}

std::string CurrentDirectory() {
  struct Free {
    void operator()(char *text) const { free(text); }
  };
  std::unique_ptr<char, Free> cwd(getcwd(nullptr, 0));
  return cwd ? std::string(cwd.get()) : std::string("/");
}

// Splits on either separator and applies "." and ".." lexically, as Windows
// does; ".." never climbs above the first component.
template <typename Char>
std::vector<std::basic_string<Char>> Components(std::basic_string_view<Char> path, bool (*separator)(Char)) {
  std::vector<std::basic_string<Char>> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = start;
    while (end < path.size() && !separator(path[end])) ++end;
    const std::basic_string_view<Char> part = path.substr(start, end - start);
    const bool dot = part.size() == 1 && part[0] == Char('.');
    const bool dotDot = part.size() == 2 && part[0] == Char('.') && part[1] == Char('.');
    if (dotDot) {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && !dot) {
      parts.emplace_back(part);
    }
    start = end + 1;
  }
  return parts;
}

bool IsPosixSeparator(char c) { return c == '/'; }

std::string Join(const std::string &folder, const std::string &name) {
  return folder == "/" ? "/" + name : folder + "/" + name;
}

bool Exists(const std::string &path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

// The entry of the folder that is the name without regard to case; of
// several, the smallest, so that the answer does not depend on the order in
// which the file system lists them.
std::optional<std::string> FindIgnoringCase(const std::string &folder, const std::string &name) {
  struct CloseDir {
    void operator()(DIR *dir) const { closedir(dir); }
  };
  std::unique_ptr<DIR, CloseDir> dir(opendir(folder.c_str()));
  if (!dir) return std::nullopt;
  const std::u16string wanted = qx::com::FromUtf8(name);
  std::optional<std::string> best;
  while (const dirent *entry = readdir(dir.get())) {
    const std::string candidate = entry->d_name;
    if (EqualIgnoringCase(qx::com::FromUtf8(candidate), wanted) && (!best || candidate < *best))
      best = candidate;
  }
  return best;
}

// An absolute POSIX path with "." and ".." applied and no doubled or
// trailing slashes.
std::string NormalPosixPath(const std::string &path) {
  const std::string absolute = path[0] == '/' ? path : CurrentDirectory() + "/" + path;
  std::string normal;
  for (const std::string &part : Components<char>(absolute, IsPosixSeparator)) normal += "/" + part;
  return normal.empty() ? "/" : normal;
}

// Makes a path absolute in Windows form: "X:" followed by the rest.
std::optional<std::u16string> AbsoluteWindowsPath(std::u16string_view path) {
  if (path.size() >= 2 && path[1] == u':') return std::u16string(path);
  const std::u16string cwd = ToWindowsPath(CurrentDirectory());
  if (cwd.empty()) return std::nullopt;
  if (!path.empty() && IsSeparator(path[0])) return cwd.substr(0, 2) + std::u16string(path);
  return cwd + u"\\" + std::u16string(path);
}

}  // namespace

std::string ToPosixPath(const char16_t *windowsPath) {
  if (!windowsPath || !*windowsPath) return {};
  std::u16string_view path(windowsPath);
  // "\\?\" only switches off Win32 parsing; UNC names and devices have no
  // POSIX counterpart.
  if (path.size() >= 4 && IsSeparator(path[0]) && IsSeparator(path[1]) && path[2] == u'?' &&
      IsSeparator(path[3])) {
    path.remove_prefix(4);
    if (path.size() >= 4 && EqualIgnoringCase(path.substr(0, 3), u"UNC") && IsSeparator(path[3])) return {};
  }
  if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) return {};
  const std::optional<std::u16string> absolute = AbsoluteWindowsPath(path);
  if (!absolute) return {};
  const char16_t letter = DriveLetter((*absolute)[0]);
  const std::optional<std::string> folder = letter ? Drives().Folder(letter) : std::nullopt;
  if (!folder) return {};
  // "C:name" (relative to the drive's own current directory on Windows) is
  // taken from the drive's root: there is one current directory here.
  std::string result = *folder;
  bool resolving = true;
  for (const std::u16string &part :
       Components<char16_t>(std::u16string_view(*absolute).substr(2), IsSeparator)) {
    std::string name = qx::com::ToUtf8(part);
    if (resolving && !Exists(Join(result, name))) {
      const std::optional<std::string> onDisk = FindIgnoringCase(result, name);
      if (onDisk) {
        name = *onDisk;
      } else {
        resolving = false;  // the rest does not exist yet: kept as written
      }
    }
    result = Join(result, name);
  }
  return result;
}

std::u16string ToWindowsPath(const std::string &posixPath) {
  if (posixPath.empty()) return {};
  const std::string normal = NormalPosixPath(posixPath);
  const auto drive = Drives().DriveOf(normal);
  if (!drive) return {};
  std::u16string result{drive->first, u':'};
  const std::string rest = drive->second == "/" ? normal : normal.substr(drive->second.size());
  for (char16_t c : qx::com::FromUtf8(rest)) result += c == u'/' ? u'\\' : c;
  if (result.size() == 2) result += u'\\';
  return result;
}

void MapDrive(char16_t letter, const std::string &posixFolder) {
  const char16_t drive = DriveLetter(letter);
  if (!drive) return;
  Drives().Set(drive, posixFolder.empty() ? std::string() : NormalPosixPath(posixFolder));
}

}  // namespace qx::platform
