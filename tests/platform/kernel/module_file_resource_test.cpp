// Resources read from module files that are not loaded, and files that are
// not modules or are damaged.
#include <gtest/gtest.h>

#include <windows.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kernel/module_file_resource.h"

namespace {

using qx::platform::ReadModuleFileResource;

// Checks ReadModuleFileResource against files on disk. FileBytes loads a fixture, less its first
// skip bytes, and the resource read from the test module must equal it. The same helper loads the
// test module itself, from which damaged copies are made and written in turn to one temporary
// file. Where a read must fail, only the false return is checked. FileBytes gives an empty vector
// for a file it cannot open or one no longer than skip.
std::vector<BYTE> FileBytes(const std::string &path, std::size_t skip = 0) {
  std::ifstream in(path, std::ios::binary);
  std::vector<BYTE> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(skip, bytes.size())));
  return bytes;
}

TEST(ModuleFileResource, ReadsEachResourceByteForByte) {
  struct Case {
    const char *what;
    LPCWSTR type;
    LPCWSTR name;
    std::string file;
    std::size_t skip;
  };
  const std::string fixtures = QX_FIXTURES;
  // The bitmap cases skip 14 bytes, the size of a BITMAPFILEHEADER: a .bmp file starts with one,
  // while a bitmap resource starts at the info header after it.
  const Case cases[] = {
      {"type library as TYPELIB 1", u"TYPELIB", MAKEINTRESOURCEW(1), QX_FIXTURE_TYPELIB, 0},
      {"type name in another case", u"typelib", MAKEINTRESOURCEW(1), QX_FIXTURE_TYPELIB, 0},
      {"number given as #text", u"TYPELIB", u"#1", QX_FIXTURE_TYPELIB, 0},
      {"bitmap by number, without file header", RT_BITMAP, MAKEINTRESOURCEW(7), fixtures + "/palette4.bmp",
       14},
      {"bitmap by name", RT_BITMAP, u"Logo", fixtures + "/rgb24.bmp", 14},
      {"bitmap by name in another case", RT_BITMAP, u"LOGO", fixtures + "/rgb24.bmp", 14},
      {"third bitmap", RT_BITMAP, MAKEINTRESOURCEW(300), fixtures + "/topdown32.bmp", 14},
  };
  for (const Case &c : cases) {
    std::vector<BYTE> data;
    EXPECT_TRUE(ReadModuleFileResource(QX_TEST_MODULE, c.type, c.name, &data)) << c.what;
    EXPECT_EQ(data, FileBytes(c.file, c.skip)) << c.what;
    // A fixture that could not be opened gives no bytes, and two empty vectors would pass the
    // comparison above.
    EXPECT_FALSE(data.empty()) << c.what;
  }
}

TEST(ModuleFileResource, AnswersFalseForWhatIsNotThere) {
  struct Case {
    const char *what;
    std::string file;
    LPCWSTR type;
    LPCWSTR name;
  };
  const Case cases[] = {
      {"unknown number", QX_TEST_MODULE, RT_BITMAP, MAKEINTRESOURCEW(8)},
      {"name that is a number elsewhere", QX_TEST_MODULE, RT_BITMAP, u"7"},
      {"unknown type", QX_TEST_MODULE, RT_RCDATA, MAKEINTRESOURCEW(7)},
      {"module without resources", QX_PLAIN_MODULE, u"TYPELIB", MAKEINTRESOURCEW(1)},
      {"file that is no module", std::string(QX_FIXTURES) + "/rgb24.bmp", RT_BITMAP, u"Logo"},
      {"missing file", std::string(QX_FIXTURES) + "/missing.dll", RT_BITMAP, u"Logo"},
  };
  for (const Case &c : cases) {
    // Starts filled, so the call also meets a vector with old contents; what becomes of them is
    // not checked.
    std::vector<BYTE> data{1, 2, 3};
    EXPECT_FALSE(ReadModuleFileResource(c.file, c.type, c.name, &data)) << c.what;
  }
}

// A module cut short or with its headers overwritten must be refused, not
// read out of bounds (the sanitizer build watches the reads).
TEST(ModuleFileResource, RefusesDamagedModules) {
  const std::vector<BYTE> module = FileBytes(QX_TEST_MODULE);
  // Keeps the fixed cuts shorter than the file and the header writes inside it: the furthest ends
  // at 0x3E + 2 = 64.
  ASSERT_GT(module.size(), 64u);
  struct Case {
    const char *what;
    std::vector<BYTE> bytes;
  };
  std::vector<Case> cases;
  // 4 and 40 end within the 64-byte ELF header, the half lies well behind it, and the last length
  // loses a single byte.
  for (std::size_t length : {std::size_t{4}, std::size_t{40}, module.size() / 2, module.size() - 1}) {
    cases.push_back({"cut short", std::vector<BYTE>(module.begin(), module.begin() + length)});
  }
  // Each call damages a fresh copy, so a case carries one fault only.
  auto overwritten = [&](std::size_t offset, std::size_t count) {
    std::vector<BYTE> bytes = module;
    for (std::size_t i = 0; i < count; ++i) bytes.at(offset + i) = 0xFF;
    return bytes;
  };
  // Offsets of a 64-bit file's header.
  cases.push_back({"section headers beyond the end", overwritten(0x28, 8)});
  // The two bytes here are e_shnum, which becomes 0xFFFF, or 65535 sections.
  cases.push_back({"more sections than the file holds", overwritten(0x3C, 2)});
  cases.push_back({"section names beyond the table", overwritten(0x3E, 2)});

  char pattern[] = "/tmp/qx_damaged_module_XXXXXX";
  // mkstemp writes the chosen name into pattern, which must therefore be a writable array. Only
  // the name is needed, so the descriptor is closed at once.
  const int descriptor = mkstemp(pattern);
  ASSERT_NE(descriptor, -1);
  close(descriptor);
  const std::string path = pattern;
  for (const Case &c : cases) {
    // Opening truncates the file, so a short case keeps no tail of a longer one, and the temporary
    // stream closes at the end of the statement, before the read.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char *>(c.bytes.data()), static_cast<std::streamsize>(c.bytes.size()));
    std::vector<BYTE> data;
    EXPECT_FALSE(ReadModuleFileResource(path, u"TYPELIB", MAKEINTRESOURCEW(1), &data)) << c.what;
  }
  std::remove(path.c_str());
}

}  // namespace
