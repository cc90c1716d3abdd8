// Version information of executables: the fixed file information, the string
// table and the translation, and the errors of files without them.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "qxcom/wstring.h"
#include "qxtest/wine.h"
#include "version_files.h"

namespace {

using qx::com::WString;
using version_test::FilePath;

// Checks the system's version functions against executables whose resources are known. VersionInfo
// loads a file's whole version block into a buffer, and StringValue and the tests then query that
// buffer by path with VerQueryValueW. The answers are pointers into the buffer, so the vector has
// to outlive whatever is read through them. The error test calls the two loading functions itself,
// because it needs the last error that each of them leaves.
std::vector<BYTE> VersionInfo(const WString &path) {
  // Starts at 1 so that the check for 0 proves the call wrote it.
  DWORD handle = 1;
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &handle);
  EXPECT_EQ(handle, 0u);
  if (!size) return {};
  std::vector<BYTE> data(size);
  EXPECT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, data.data()));
  return data;
}

WString StringValue(const std::vector<BYTE> &info, const WCHAR *path, UINT *length = nullptr) {
  void *value = nullptr;
  UINT size = 0;
  // The marker keeps a value that is not found apart from one that is empty. The caller's length
  // is left as it was in this case.
  if (!VerQueryValueW(info.data(), path, &value, &size)) return OLESTR("<none>");
  if (length) *length = size;
  return static_cast<const WCHAR *>(value);
}

TEST(VersionInfo, TheMajorVersionOfOperaIsTheHighWordOfTheFileVersion) {
  struct Case {
    const char *file;
    WORD major, minor, build, revision;
  };
  const Case cases[] = {
      {"opera12/opera.exe", 12, 17, 1863, 0},   // a 32-bit image
      {"opera15/opera.exe", 15, 0, 1147, 130},  // a 64-bit image
  };
  for (const Case &c : cases) {
    const std::vector<BYTE> info = VersionInfo(FilePath(c.file));
    ASSERT_FALSE(info.empty()) << c.file << ": " << GetLastError();
    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), OLESTR("\\"), reinterpret_cast<void **>(&fixed), &length))
        << c.file;
    EXPECT_EQ(length, sizeof(VS_FIXEDFILEINFO)) << c.file;
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu) << c.file;
    // Each DWORD holds two parts, the earlier one in the high word: 12.17.1863.0 is 0x000C0011 and
    // 0x07470000.
    EXPECT_EQ(HIWORD(fixed->dwFileVersionMS), c.major) << c.file;
    EXPECT_EQ(LOWORD(fixed->dwFileVersionMS), c.minor) << c.file;
    EXPECT_EQ(HIWORD(fixed->dwFileVersionLS), c.build) << c.file;
    EXPECT_EQ(LOWORD(fixed->dwFileVersionLS), c.revision) << c.file;
  }
}

TEST(VersionInfo, StringsAndTranslationAreFoundByPath) {
  const std::vector<BYTE> info = VersionInfo(FilePath("opera12/opera.exe"));
  ASSERT_FALSE(info.empty());
  UINT length = 0;
  EXPECT_EQ(StringValue(info, OLESTR("\\StringFileInfo\\040904b0\\FileVersion"), &length),
            OLESTR("12.17.1863.0"));
  // "12.17.1863.0" has 12 characters, so 13 with the terminator. For a string the length counts
  // characters, not bytes.
  EXPECT_EQ(length, 13u) << "characters, with the terminator";
  EXPECT_EQ(StringValue(info, OLESTR("\\StringFileInfo\\040904b0\\ProductVersion")), OLESTR("12.17.0.0"));
  EXPECT_EQ(StringValue(info, OLESTR("\\StringFileInfo\\040904B0\\companyname")), OLESTR("Opera Software"))
      << "keys compare without regard to case";
  EXPECT_EQ(StringValue(info, OLESTR("\\StringFileInfo\\040904b0\\ProductName")), OLESTR("Opera"));
  EXPECT_EQ(StringValue(info, OLESTR("\\StringFileInfo\\040904b0\\LegalCopyright")), OLESTR("<none>"));
  // A language and code page the file does not have is simply not found; the query does not fall
  // back to the 040904b0 table.
  EXPECT_EQ(StringValue(info, OLESTR("\\StringFileInfo\\04070000\\FileVersion")), OLESTR("<none>"));

  DWORD *translation = nullptr;
  ASSERT_TRUE(VerQueryValueW(info.data(), OLESTR("\\VarFileInfo\\Translation"),
                             reinterpret_cast<void **>(&translation), &length));
  // Here the length is in bytes: one DWORD, 0x04B00409. Its low word followed by its high word
  // gives the key of the string table, 040904b0.
  EXPECT_EQ(length, 4u);
  EXPECT_EQ(LOWORD(*translation), 0x0409) << "language";
  EXPECT_EQ(HIWORD(*translation), 0x04B0) << "code page";
}

TEST(VersionInfo, FilesWithoutAVersionResourceAnswerTheSystemsError) {
  struct Case {
    const char *what;
    WString path;
    DWORD error;
    DWORD wineError = 0;  // where Wine answers otherwise than Windows
  };
  // Building this table also writes text.exe, so the file exists before the loop starts.
  const Case cases[] = {
      // Wine does not tell a missing type from a missing resource table.
      {"resources, but no version", FilePath("plain.exe"), ERROR_RESOURCE_TYPE_NOT_FOUND,
       ERROR_RESOURCE_DATA_NOT_FOUND},
      {"no resources at all", FilePath("bare.exe"), ERROR_RESOURCE_DATA_NOT_FOUND},
      {"no such file", FilePath("missing.exe"), ERROR_FILE_NOT_FOUND},
      {"no such folder", FilePath("missing/opera.exe"), ERROR_PATH_NOT_FOUND},
      {"not an executable", version_test::WriteFile("text.exe", {'h', 'e', 'l', 'l', 'o'}),
       ERROR_RESOURCE_DATA_NOT_FOUND},
  };
  for (const Case &c : cases) {
    // A wineError of 0 means that Wine is expected to give the same error as Windows.
    const DWORD error = c.wineError && qxtest::RunningUnderWine() ? c.wineError : c.error;
    SetLastError(0);
    DWORD handle = 1;
    EXPECT_EQ(GetFileVersionInfoSizeW(c.path.c_str(), &handle), 0u) << c.what;
    EXPECT_EQ(GetLastError(), error) << c.what;
    std::vector<BYTE> buffer(64);
    // Cleared again, so that the error checked below comes from the load and not from the size
    // query before it.
    SetLastError(0);
    EXPECT_FALSE(GetFileVersionInfoW(c.path.c_str(), 0, 64, buffer.data())) << c.what;
    EXPECT_EQ(GetLastError(), error) << c.what;
  }
}

}  // namespace
