// Damaged executables: every cut and every broken offset answers an error or
// a version that reads back whole; nothing reads outside the file.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "pe_image.h"
#include "qxtest/wine.h"
#include "version_files.h"

namespace {

using qx::pe_writer::BuildImage;
using qx::pe_writer::BuildVersionResource;

std::vector<std::uint8_t> OperaImage() {
  qx::pe_writer::VersionDescription version;
  version.fileVersion[0] = 12;
  version.fileVersion[1] = 17;
  version.strings = {{u"ProductName", u"Opera"}};
  qx::pe_writer::ImageDescription image;
  image.resources.push_back({16, 1, 0x0409, BuildVersionResource(version)});
  return BuildImage(image);
}

std::uint32_t Read32(const std::vector<std::uint8_t> &bytes, size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | std::uint32_t(bytes[at + 3]) << 24;
}

void Write32(std::vector<std::uint8_t> &bytes, size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Reads the version of a file as a caller would; false when any step fails.
bool ReadsMajorVersion(const qx::com::WString &path, WORD *major) {
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &handle);
  if (!size) return false;
  std::vector<BYTE> info(size);
  if (!GetFileVersionInfoW(path.c_str(), 0, size, info.data())) return false;
  VS_FIXEDFILEINFO *fixed = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(info.data(), OLESTR("\\"), reinterpret_cast<void **>(&fixed), &length)) return false;
  *major = HIWORD(fixed->dwFileVersionMS);
  return true;
}

TEST(DamagedFiles, TheWrittenImageReadsBack) {
  WORD major = 0;
  ASSERT_TRUE(ReadsMajorVersion(version_test::WriteFile("whole.exe", OperaImage()), &major));
  EXPECT_EQ(major, 12);
}

TEST(DamagedFiles, ACutFileIsAnErrorUntilTheVersionIsWhole) {
  const std::vector<std::uint8_t> whole = OperaImage();
  // The resource section starts at 0x200; every cut before the end of its
  // bytes fails, and none crashes.
  const size_t section = Read32(whole, 0x3C) + 24 + 224;
  const size_t end = 0x200 + Read32(whole, section + 8);
  for (size_t cut = 0; cut < end; cut += 0x18) {
    const std::vector<std::uint8_t> bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
    WORD major = 0;
    SetLastError(0);
    const bool read =
        ReadsMajorVersion(version_test::WriteFile("cut" + std::to_string(cut) + ".exe", bytes), &major);
    // Wine reads the missing end of a cut section as zeros, and so finds a
    // version (of zeros, or the real one) in some cut files.
    if (qxtest::RunningUnderWine() && cut > 0x200) continue;
    EXPECT_FALSE(read) << "cut at " << cut;
    EXPECT_NE(GetLastError(), 0u) << "cut at " << cut;
  }
}

TEST(DamagedFiles, OffsetsOutsideTheFileAreErrors) {
  const std::vector<std::uint8_t> whole = OperaImage();
  const size_t pe = Read32(whole, 0x3C);
  const size_t optional = pe + 24;
  const size_t resourceDirectory = optional + 96 + 16;  // the third data directory of a 32-bit image
  const size_t section = optional + 224;
  struct Case {
    const char *what;
    size_t at;
    std::uint32_t value;
    bool reads = false;
  };
  const Case cases[] = {
      {"header offset past the end", 0x3C, 0x7FFFFFF0},
      {"resource table past the image", resourceDirectory, 0x00100000},
      {"section bytes past the end", section + 20, 0x00100000},
      {"a type directory past the table", 0x200 + 16 + 4, 0x80000000u | 0x00FFFFFF},
      {"a huge entry count", 0x200 + 12, 0xFFFF0000u},
      // The size of the resource table is not what bounds it: its section is.
      {"resource table longer than its section", resourceDirectory + 4, 0x00100000, true},
  };
  for (const Case &c : cases) {
    std::vector<std::uint8_t> bytes = whole;
    Write32(bytes, c.at, c.value);
    WORD major = 0;
    SetLastError(0);
    const qx::com::WString path =
        version_test::WriteFile("damaged" + std::to_string(&c - cases) + ".exe", bytes);
    EXPECT_EQ(ReadsMajorVersion(path, &major), c.reads) << c.what;
    if (c.reads) {
      EXPECT_EQ(major, 12) << c.what;
    } else {
      EXPECT_NE(GetLastError(), 0u) << c.what;
    }
  }
}

}  // namespace
