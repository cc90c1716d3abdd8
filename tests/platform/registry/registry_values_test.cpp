// Values: stored as given with their type, and read back under the size
// rules of RegQueryValueExW: a null buffer asks for the size, a short one
// answers ERROR_MORE_DATA with the size, and texts keep the terminator
// they were stored with.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "registry_test_key.h"

namespace {

using qxtest::RegistryTestKey;

LSTATUS SetBytes(HKEY key, const OLECHAR *name, DWORD type, const void *data, DWORD size) {
  return RegSetValueExW(key, name, 0, type, static_cast<const BYTE *>(data), size);
}

TEST(RegistryValues, ANullBufferAsksForTheSizeAndTheType) {
  RegistryTestKey test;
  const OLECHAR text[] = OLESTR("hello");
  const DWORD number = 7;
  const BYTE bytes[] = {1, 2, 3};
  ASSERT_EQ(SetBytes(test.Get(), OLESTR("Text"), REG_SZ, text, sizeof text), ERROR_SUCCESS);
  ASSERT_EQ(SetBytes(test.Get(), OLESTR("Number"), REG_DWORD, &number, sizeof number), ERROR_SUCCESS);
  ASSERT_EQ(SetBytes(test.Get(), OLESTR("Bytes"), REG_BINARY, bytes, sizeof bytes), ERROR_SUCCESS);
  ASSERT_EQ(SetBytes(test.Get(), OLESTR("Empty"), REG_BINARY, nullptr, 0), ERROR_SUCCESS);
  const struct {
    const OLECHAR *name;
    DWORD type;
    DWORD size;
  } cases[] = {
      {OLESTR("Text"), REG_SZ, 12},  // five characters and the terminator
      {OLESTR("number"), REG_DWORD, 4},
      {OLESTR("BYTES"), REG_BINARY, 3},
      {OLESTR("Empty"), REG_BINARY, 0},
  };
  for (const auto &c : cases) {
    DWORD type = 0xFFFF, size = 0xFFFF;
    EXPECT_EQ(RegQueryValueExW(test.Get(), c.name, nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, c.type);
    EXPECT_EQ(size, c.size);
  }
}

TEST(RegistryValues, AShortBufferAnswersMoreDataWithTheSize) {
  RegistryTestKey test;
  const OLECHAR text[] = OLESTR("hello");
  ASSERT_EQ(SetBytes(test.Get(), OLESTR("Text"), REG_SZ, text, sizeof text), ERROR_SUCCESS);
  const struct {
    DWORD room;
    LSTATUS status;
  } cases[] = {{0, ERROR_MORE_DATA},
               {10, ERROR_MORE_DATA},
               {11, ERROR_MORE_DATA},
               {12, ERROR_SUCCESS},
               {40, ERROR_SUCCESS}};
  for (const auto &c : cases) {
    std::vector<BYTE> buffer(40, 0xCC);
    DWORD type = 0, size = c.room;
    EXPECT_EQ(RegQueryValueExW(test.Get(), OLESTR("Text"), nullptr, &type, buffer.data(), &size), c.status)
        << c.room;
    EXPECT_EQ(size, DWORD{12}) << c.room;
    EXPECT_EQ(type, DWORD{REG_SZ}) << c.room;
    if (c.status == ERROR_SUCCESS) {
      EXPECT_EQ(std::memcmp(buffer.data(), text, sizeof text), 0) << c.room;
    }
  }
}

TEST(RegistryValues, ATextCountedWithoutItsTerminatorGetsItWhenOneFollows) {
  RegistryTestKey test;
  // A size that forgot the terminator, with one right after the text, is
  // taken to mean it; without one the text stays as counted.
  const OLECHAR terminated[] = OLESTR("hello");
  const OLECHAR continued[] = OLESTR("helloX");
  const struct {
    const OLECHAR *text;
    DWORD stored;
  } cases[] = {{terminated, 12}, {continued, 10}};
  for (const auto &c : cases) {
    ASSERT_EQ(SetBytes(test.Get(), OLESTR("Counted"), REG_SZ, c.text, 10), ERROR_SUCCESS);
    std::vector<BYTE> buffer(16, 0xCC);
    DWORD size = static_cast<DWORD>(buffer.size());
    EXPECT_EQ(RegQueryValueExW(test.Get(), OLESTR("Counted"), nullptr, nullptr, buffer.data(), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(size, c.stored);
    EXPECT_EQ(std::memcmp(buffer.data(), c.text, c.stored), 0);
  }
}

TEST(RegistryValues, TheDefaultValueHasTheEmptyOrTheNullName) {
  RegistryTestKey test;
  const OLECHAR first[] = OLESTR("first");
  const OLECHAR second[] = OLESTR("second!");
  ASSERT_EQ(SetBytes(test.Get(), nullptr, REG_SZ, first, sizeof first), ERROR_SUCCESS);
  DWORD size = 0;
  EXPECT_EQ(RegQueryValueExW(test.Get(), OLESTR(""), nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, DWORD{sizeof first});
  // Setting it again replaces it, type and all.
  ASSERT_EQ(SetBytes(test.Get(), OLESTR(""), REG_EXPAND_SZ, second, sizeof second), ERROR_SUCCESS);
  DWORD type = 0;
  EXPECT_EQ(RegQueryValueExW(test.Get(), nullptr, nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, DWORD{sizeof second});
  EXPECT_EQ(type, DWORD{REG_EXPAND_SZ});
}

TEST(RegistryValues, MissingValuesAndBadArgumentsAreRefused) {
  RegistryTestKey test;
  const DWORD number = 7;
  ASSERT_EQ(SetBytes(test.Get(), OLESTR("Number"), REG_DWORD, &number, sizeof number), ERROR_SUCCESS);
  DWORD size = 4, read = 0;
  EXPECT_EQ(RegQueryValueExW(test.Get(), OLESTR("Other"), nullptr, nullptr, nullptr, &size),
            ERROR_FILE_NOT_FOUND);
  // A buffer without its size.
  EXPECT_EQ(RegQueryValueExW(test.Get(), OLESTR("Number"), nullptr, nullptr, reinterpret_cast<BYTE *>(&read),
                             nullptr),
            ERROR_INVALID_PARAMETER);
  // Neither buffer nor size: only whether the value exists.
  EXPECT_EQ(RegQueryValueExW(test.Get(), OLESTR("Number"), nullptr, nullptr, nullptr, nullptr),
            ERROR_SUCCESS);
}

}  // namespace

namespace {

TEST(RegistryValues, ADeletedValueIsGoneAndCannotBeDeletedAgain) {
  RegistryTestKey test;
  const DWORD number = 7;
  ASSERT_EQ(SetBytes(test.Get(), OLESTR("Number"), REG_DWORD, &number, sizeof number), ERROR_SUCCESS);
  ASSERT_EQ(SetBytes(test.Get(), OLESTR("Kept"), REG_DWORD, &number, sizeof number), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteValueW(test.Get(), OLESTR("NUMBER")), ERROR_SUCCESS);
  DWORD size = 0;
  EXPECT_EQ(RegQueryValueExW(test.Get(), OLESTR("Number"), nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegDeleteValueW(test.Get(), OLESTR("Number")), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegQueryValueExW(test.Get(), OLESTR("Kept"), nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
}

}  // namespace
