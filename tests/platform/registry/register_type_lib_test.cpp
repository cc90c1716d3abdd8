// RegisterTypeLib writes the library's keys and one key per automation
// interface below HKEY_CLASSES_ROOT.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>

#include "qxcom/com_ptr.h"
#include "qxcom/wstring.h"
#include "qxtest/windows_path.h"

namespace {

using qx::com::WString;

const WString kLibrary = OLESTR("TypeLib\\{5A1B0000-7E57-4C1B-9D00-0000000000A0}\\2.a");

// The text of a value below HKEY_CLASSES_ROOT; none when the key or the
// value is missing.
std::optional<WString> ClassesText(const WString &path, const OLECHAR *name = nullptr) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return std::nullopt;
  OLECHAR text[300] = {};
  DWORD size = sizeof text - sizeof(OLECHAR), type = 0;
  const LSTATUS status = RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE *>(text), &size);
  RegCloseKey(key);
  if (status != ERROR_SUCCESS || type != REG_SZ) return std::nullopt;
  return WString(text);
}

bool ClassesKeyExists(const WString &path) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

class RegisterTypeLibTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(LoadTypeLibEx(path_.c_str(), REGKIND_NONE, library_.ReleaseAndGetAddressOf()), S_OK);
  }

  WString path_ = qxtest::WindowsPathOf(QX_REGISTRY_FIXTURE_TLB);
  qx::com::ComPtr<ITypeLib> library_;
};

TEST_F(RegisterTypeLibTest, WritesTheLibraryKeysUnderItsVersionInHexadecimal) {
  ASSERT_EQ(RegisterTypeLib(library_.Get(), path_.c_str(), OLESTR("Z:\\help")), S_OK);
  const struct {
    WString key;
    WString text;
  } cases[] = {
      {kLibrary, OLESTR("Registry fixture library")},
      {kLibrary + OLESTR("\\0\\win32"), path_},
      {kLibrary + OLESTR("\\FLAGS"), OLESTR("12")},  // hidden, and read from its file
      {kLibrary + OLESTR("\\HELPDIR"), OLESTR("Z:\\help")},
  };
  for (const auto &c : cases) EXPECT_EQ(ClassesText(c.key), c.text);
}

TEST_F(RegisterTypeLibTest, WithoutAHelpFolderTheFilesFolderIsTheHelpFolder) {
  ASSERT_EQ(RegisterTypeLib(library_.Get(), path_.c_str(), nullptr), S_OK);
  const WString folder = path_.substr(0, path_.find_last_of(OLECHAR('\\')));
  EXPECT_EQ(ClassesText(kLibrary + OLESTR("\\0\\win32")), path_);
  const std::optional<WString> help = ClassesText(kLibrary + OLESTR("\\HELPDIR"));
  // An earlier test of this run may have given the help folder already.
  EXPECT_TRUE(help == folder || help == WString(OLESTR("Z:\\help")));
}

TEST_F(RegisterTypeLibTest, EachAutomationInterfaceGetsItsKeyWithItsMarshaller) {
  ASSERT_EQ(RegisterTypeLib(library_.Get(), path_.c_str(), nullptr), S_OK);
  const WString automationMarshaller = OLESTR("{00020424-0000-0000-C000-000000000046}");
  const WString dispatchMarshaller = OLESTR("{00020420-0000-0000-C000-000000000046}");
  const struct {
    WString iid;
    WString name;
    WString marshaller;
  } cases[] = {
      {OLESTR("{5A1B0000-7E57-4C1B-9D00-0000000000A1}"), OLESTR("IQxRegisteredAutomation"),
       automationMarshaller},
      {OLESTR("{5A1B0000-7E57-4C1B-9D00-0000000000A2}"), OLESTR("IQxRegisteredDual"), automationMarshaller},
      {OLESTR("{5A1B0000-7E57-4C1B-9D00-0000000000A3}"), OLESTR("DQxRegisteredEvents"), dispatchMarshaller},
  };
  for (const auto &c : cases) {
    const WString key = OLESTR("Interface\\") + c.iid;
    EXPECT_EQ(ClassesText(key), c.name);
    EXPECT_EQ(ClassesText(key + OLESTR("\\ProxyStubClsid32")), c.marshaller);
    EXPECT_EQ(ClassesText(key + OLESTR("\\TypeLib")),
              WString(OLESTR("{5A1B0000-7E57-4C1B-9D00-0000000000A0}")));
    EXPECT_EQ(ClassesText(key + OLESTR("\\TypeLib"), OLESTR("Version")), WString(OLESTR("2.a")));
  }
  EXPECT_FALSE(ClassesKeyExists(OLESTR("Interface\\{5A1B0000-7E57-4C1B-9D00-0000000000A4}")));
}

}  // namespace
