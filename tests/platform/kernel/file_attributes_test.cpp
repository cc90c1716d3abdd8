// What GetFileAttributesW tells of a path, and why it fails.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "qxtest/windows_path.h"

namespace {

namespace fs = std::filesystem;

TEST(FileAttributes, TellFoldersFromFilesAndMissingFilesFromMissingFolders) {
  // The process id in the name keeps test processes running at the same time out of each other's
  // folder.
  const fs::path root = fs::temp_directory_path() / ("qx-file-attributes-" + std::to_string(GetCurrentProcessId()));
  fs::remove_all(root);
  fs::create_directories(root / "Folder");
  // The temporary stream closes at the end of this statement, so the file is on disk before any
  // query.
  std::ofstream(root / "Folder" / "File.txt") << "text";

  const struct {
    const char *what;
    fs::path path;
    bool exists;
    bool folder;
    // Compared only when the path does not exist; the 0 of the first two cases is never checked.
    DWORD error;
  } cases[] = {
      {"a folder", root / "Folder", true, true, 0},
      {"a file", root / "Folder" / "File.txt", true, false, 0},
      {"a missing file in a folder", root / "Folder" / "Missing.txt", false, false, ERROR_FILE_NOT_FOUND},
      {"a file in a missing folder", root / "Missing" / "File.txt", false, false, ERROR_PATH_NOT_FOUND},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the code left by the case before, which could otherwise pass for this one's.
    SetLastError(0);
    const DWORD attributes = GetFileAttributesW(qxtest::WindowsPathOf(c.path).c_str());
    // Must come before the folder test: INVALID_FILE_ATTRIBUTES has every bit set,
    // FILE_ATTRIBUTE_DIRECTORY too, so a failed call would look like a folder.
    ASSERT_EQ(c.exists, attributes != INVALID_FILE_ATTRIBUTES);
    if (c.exists) {
      EXPECT_EQ(c.folder, (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0);
    } else {
      EXPECT_EQ(c.error, GetLastError());
    }
  }
  fs::remove_all(root);
}

}  // namespace
