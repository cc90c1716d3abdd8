// The mapping between Windows paths and the POSIX file system, on arbitrary
// text. Input: one byte of options (bit 0: the text is a POSIX path, else a
// Windows path; bit 1: start it at drive C:, mapped to a small folder of
// its own), then the text, UTF-16 for a Windows path and bytes for a POSIX
// one. A Windows path that maps to an existing file maps back to a Windows
// path that names that file again.
#include <sys/stat.h>
#include <unistd.h>

#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "kernel/paths.h"
#include "utf16_input.h"

namespace {

// C: is a folder with names in both cases, a non-ASCII one and a nested
// file, removed when the process ends.
void MapDriveC() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("qx_path_mapping_" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "Alpha" / "beta");
    std::ofstream(root / "Alpha" / "beta" / "Gamma.txt") << "g";
    std::ofstream(root / "\xc3\x84rger.TXT") << "a";
    std::ofstream(root / "alpha.txt") << "lower";
    std::atexit([] { std::filesystem::remove_all(folder); });
    qx::platform::MapDrive(u'C', root.string());
    return root;
  }();
}

bool Exists(const std::string &path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  if (size == 0) return 0;
  MapDriveC();
  const bool posix = data[0] & 1;
  const bool driveC = data[0] & 2;
  if (posix) {
    const std::string path(reinterpret_cast<const char *>(data + 1), size - 1);
    (void)qx::platform::ToWindowsPath(path);
    return 0;
  }
  const std::u16string text = (driveC ? u"C:\\" : u"") + qx_fuzz::Utf16Input(data + 1, size - 1);
  const std::string mapped = qx::platform::ToPosixPath(text.c_str());
  if (mapped.empty() || !Exists(mapped)) return 0;
  const std::u16string back = qx::platform::ToWindowsPath(mapped);
  if (qx::platform::ToPosixPath(back.c_str()) != mapped) std::abort();
  return 0;
}
