// A host seeds the substitute registry from a file in the registry editor's
// export format; a file it cannot read changes nothing.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "qxcom/wstring.h"

namespace {

using qx::com::WString;

std::string WriteFile(const std::string &name, const std::string &text) {
  const std::string path = std::string(QX_REGISTRY_TEST_DIR) + "/" + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

std::optional<std::pair<DWORD, std::vector<BYTE>>> ValueOf(HKEY root, const OLECHAR *path,
                                                           const OLECHAR *name) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(root, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return std::nullopt;
  std::vector<BYTE> data(256);
  DWORD type = 0, size = static_cast<DWORD>(data.size());
  const LSTATUS status = RegQueryValueExW(key, name, nullptr, &type, data.data(), &size);
  RegCloseKey(key);
  if (status != ERROR_SUCCESS) return std::nullopt;
  data.resize(size);
  return std::make_pair(type, data);
}

std::vector<BYTE> TextBytes(const WString &text) {
  const auto *bytes = reinterpret_cast<const BYTE *>(text.c_str());
  return std::vector<BYTE>(bytes, bytes + (text.size() + 1) * sizeof(OLECHAR));
}

TEST(RegistryFile, TextsNumbersAndDefaultValuesLandInTheirKeys) {
  ASSERT_TRUE(qx::platform::ImportRegistryFile(
      WriteFile("seed.reg",
                "Windows Registry Editor Version 5.00\r\n"
                "\r\n"
                "; the product\r\n"
                "[HKEY_LOCAL_MACHINE\\SOFTWARE\\QxSeed\\Product]\r\n"
                "\"Product Path\"=\"C:\\\\Program Files\\\\Quorvix \\\"10\\\"\"\r\n"
                "\"Count\"=dword:0000001A\r\n"
                "@=\"caf\xc3\xa9\"\r\n"
                "[HKEY_CURRENT_USER\\Software\\QxSeed\\Empty]\r\n")));
  const OLECHAR *product = OLESTR("Software\\QxSeed\\Product");
  const DWORD count = 26;
  const auto *countBytes = reinterpret_cast<const BYTE *>(&count);
  EXPECT_EQ(ValueOf(HKEY_LOCAL_MACHINE, product, OLESTR("product path")),
            std::make_pair(DWORD{REG_SZ}, TextBytes(OLESTR("C:\\Program Files\\Quorvix \"10\""))));
  EXPECT_EQ(ValueOf(HKEY_LOCAL_MACHINE, product, OLESTR("Count")),
            std::make_pair(DWORD{REG_DWORD}, std::vector<BYTE>(countBytes, countBytes + 4)));
  EXPECT_EQ(ValueOf(HKEY_LOCAL_MACHINE, product, nullptr),
            std::make_pair(DWORD{REG_SZ}, TextBytes(OLESTR("caf\u00e9"))));
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, OLESTR("Software\\QxSeed\\Empty"), 0, KEY_READ, &key),
            ERROR_SUCCESS);
  RegCloseKey(key);
}

TEST(RegistryFile, AFileItCannotReadChangesNothing) {
  const struct {
    const char *what;
    std::string text;
  } cases[] = {
      {"no header", "[HKEY_LOCAL_MACHINE\\Software\\QxBad1]\n\"A\"=\"b\"\n"},
      {"unknown root", "REGEDIT4\n[HKEY_NOWHERE\\Software\\QxBad2]\n"},
      {"value before any key", "REGEDIT4\n\"A\"=\"b\"\n[HKEY_LOCAL_MACHINE\\Software\\QxBad3]\n"},
      {"short number", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\Software\\QxBad4]\n\"A\"=dword:1\n"},
      {"open quote", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\Software\\QxBad5]\n\"A\"=\"b\n"},
  };
  int index = 0;
  for (const auto &c : cases) {
    EXPECT_FALSE(
        qx::platform::ImportRegistryFile(WriteFile("bad" + std::to_string(++index) + ".reg", c.text)))
        << c.what;
  }
  for (const OLECHAR *path : {OLESTR("Software\\QxBad1"), OLESTR("Software\\QxBad3"),
                              OLESTR("Software\\QxBad4"), OLESTR("Software\\QxBad5")}) {
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
  }
  EXPECT_FALSE(qx::platform::ImportRegistryFile(std::string(QX_REGISTRY_TEST_DIR) + "/missing.reg"));
}

}  // namespace
