// Keys: created once and opened after, by names in any case; the predefined
// keys; handles closed once.
#include <windows.h>

#include <gtest/gtest.h>

#include "registry_test_key.h"

namespace {

using qxtest::RegistryTestKey;

LSTATUS Create(HKEY parent, const OLECHAR *path, HKEY *key, DWORD *disposition = nullptr) {
  return RegCreateKeyExW(parent, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, key,
                         disposition);
}

TEST(RegistryKeys, CreatedOnceThenOpenedWithIntermediateKeysAndAnyCase) {
  RegistryTestKey test;
  HKEY key = nullptr;
  DWORD disposition = 0;
  ASSERT_EQ(Create(test.Get(), OLESTR("Outer\\Inner"), &key, &disposition), ERROR_SUCCESS);
  EXPECT_EQ(disposition, DWORD{REG_CREATED_NEW_KEY});
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);

  ASSERT_EQ(Create(test.Get(), OLESTR("OUTER\\inner"), &key, &disposition), ERROR_SUCCESS);
  EXPECT_EQ(disposition, DWORD{REG_OPENED_EXISTING_KEY});
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);

  ASSERT_EQ(RegOpenKeyExW(test.Get(), OLESTR("outer"), 0, KEY_READ, &key), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  // The whole path from the predefined key reaches the same key.
  const qx::com::WString full = test.Path() + OLESTR("\\Outer\\Inner");
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, full.c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

TEST(RegistryKeys, OpeningAMissingKeyFailsAndCreatesNothing) {
  RegistryTestKey test;
  HKEY key = reinterpret_cast<HKEY>(ULONG_PTR{0x1234});
  EXPECT_EQ(RegOpenKeyExW(test.Get(), OLESTR("Missing\\Deeper"), 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegOpenKeyExW(test.Get(), OLESTR("Missing"), 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
}

TEST(RegistryKeys, ClassesRootIsTheClassesKeyOfTheMachine) {
  const qx::com::WString name = OLESTR("QxRegistryTests.ClassesRoot");
  HKEY key = nullptr;
  ASSERT_EQ(Create(HKEY_CLASSES_ROOT, name.c_str(), &key), ERROR_SUCCESS);
  const DWORD number = 0x01020304;
  ASSERT_EQ(RegSetValueExW(key, OLESTR("Number"), 0, REG_DWORD, reinterpret_cast<const BYTE *>(&number),
                           sizeof number),
            ERROR_SUCCESS);
  RegCloseKey(key);

  const qx::com::WString machinePath = OLESTR("Software\\Classes\\") + name;
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, machinePath.c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
  DWORD read = 0, size = sizeof read;
  EXPECT_EQ(RegQueryValueExW(key, OLESTR("Number"), nullptr, nullptr, reinterpret_cast<BYTE *>(&read), &size),
            ERROR_SUCCESS);
  EXPECT_EQ(read, number);
  RegCloseKey(key);
}

TEST(RegistryKeys, AHandleClosesOnceAndThenServesNoMore) {
  RegistryTestKey test;
  HKEY key = nullptr;
  ASSERT_EQ(Create(test.Get(), OLESTR("Closed"), &key), ERROR_SUCCESS);
  ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
  DWORD size = 0;
  EXPECT_EQ(RegQueryValueExW(key, nullptr, nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
  // A predefined key is never really closed.
  EXPECT_EQ(RegCloseKey(HKEY_CURRENT_USER), ERROR_SUCCESS);
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, test.Path().c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
  RegCloseKey(key);
}

TEST(RegistryKeys, AKeyOpenedForReadingTakesNoValues) {
  RegistryTestKey test;
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, test.Path().c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
  const DWORD number = 1;
  EXPECT_EQ(RegSetValueExW(key, OLESTR("Number"), 0, REG_DWORD, reinterpret_cast<const BYTE *>(&number),
                           sizeof number),
            ERROR_ACCESS_DENIED);
  RegCloseKey(key);
  DWORD size = 0;
  EXPECT_EQ(RegQueryValueExW(test.Get(), OLESTR("Number"), nullptr, nullptr, nullptr, &size),
            ERROR_FILE_NOT_FOUND);
}

}  // namespace
