// The environment block: Windows' answers of GetEnvironmentVariableW and
// SetEnvironmentVariableW, and its independence from the POSIX environment.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <string>

#include "environment_value.h"

namespace {

using kernel_test::EnvironmentValue;

constexpr const char16_t *kName = u"QX_ENV_TEST";

class Environment : public ::testing::Test {
 protected:
  void TearDown() override { SetEnvironmentVariableW(kName, nullptr); }
};

TEST_F(Environment, GetAnswersTheLengthOrTheSizeNeeded) {
  ASSERT_TRUE(SetEnvironmentVariableW(kName, u"abcde"));
  struct Case {
    const char *what;
    DWORD size;
    DWORD answer;
    std::u16string buffer;  // what the buffer holds afterwards
  };
  const Case cases[] = {
      {"room for the terminator", 6, 5, u"abcde"},
      {"larger", 64, 5, u"abcde"},
      {"exactly the value's length: too small", 5, 6, u"#"},
      {"no room at all", 0, 6, u"#"},
  };
  for (const Case &c : cases) {
    std::u16string buffer(64, u'#');
    buffer[1] = u'\0';
    EXPECT_EQ(GetEnvironmentVariableW(kName, buffer.data(), c.size), c.answer) << c.what;
    EXPECT_EQ(std::u16string(buffer.c_str()), c.buffer) << c.what;
  }
  EXPECT_EQ(GetEnvironmentVariableW(kName, nullptr, 0), 6u);
}

TEST_F(Environment, UnsetAndEmptyVariablesBothAnswerZeroAndTheErrorTellsThemApart) {
  struct Case {
    const char *what;
    const char16_t *value;  // null: unset
    DWORD error;
  };
  const Case cases[] = {
      {"unset", nullptr, ERROR_ENVVAR_NOT_FOUND},
      {"empty", u"", ERROR_SUCCESS},
  };
  for (const Case &c : cases) {
    ASSERT_TRUE(SetEnvironmentVariableW(kName, c.value)) << c.what;
    WCHAR buffer[8] = u"#";
    SetLastError(12345);
    EXPECT_EQ(GetEnvironmentVariableW(kName, buffer, 8), 0u) << c.what;
    EXPECT_EQ(GetLastError(), c.error) << c.what;
  }
}

TEST_F(Environment, NamesCompareWithoutRegardToCase) {
  ASSERT_TRUE(SetEnvironmentVariableW(u"Qx_Env_Test", u"first"));
  EXPECT_EQ(EnvironmentValue(u"QX_ENV_TEST"), u"first");
  ASSERT_TRUE(SetEnvironmentVariableW(u"qx_env_test", u"second"));
  EXPECT_EQ(EnvironmentValue(u"Qx_Env_Test"), u"second");
  ASSERT_TRUE(SetEnvironmentVariableW(u"QX_ENV_TEST", nullptr));
  EXPECT_EQ(GetEnvironmentVariableW(u"qx_env_test", nullptr, 0), 0u);
}

TEST_F(Environment, ValuesHoldUpTo32767Characters) {
  const std::u16string longest(32767, u'x');
  ASSERT_TRUE(SetEnvironmentVariableW(kName, longest.c_str()));
  std::u16string buffer(32768, u'\0');
  EXPECT_EQ(GetEnvironmentVariableW(kName, buffer.data(), 32767), 32768u);  // one short of the terminator
  EXPECT_EQ(GetEnvironmentVariableW(kName, buffer.data(), 32768), 32767u);
  EXPECT_EQ(std::u16string(buffer.c_str()), longest);

  SetLastError(0);
  EXPECT_FALSE(SetEnvironmentVariableW(kName, (longest + u"x").c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILENAME_EXCED_RANGE));  // verify under Wine
  EXPECT_EQ(EnvironmentValue(kName), longest);
}

TEST_F(Environment, SetRefusesNamesThatCannotBeLookedUp) {
  for (const char16_t *name : {u"", u"A=B"}) {  // verify under Wine
    SetLastError(0);
    EXPECT_FALSE(SetEnvironmentVariableW(name, u"value"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  }
  EXPECT_TRUE(SetEnvironmentVariableW(kName, nullptr)) << "removing what is not there";  // verify under Wine
}

// The block starts as a copy of the POSIX environment and then goes its own
// way: a PATH in Windows form must never reach the POSIX side.
TEST_F(Environment, IsSeededFromPosixAndNeverWrittenBack) {
  const char *posixPath = std::getenv("PATH");
  ASSERT_NE(posixPath, nullptr);
  const std::u16string path = EnvironmentValue(u"Path");
  EXPECT_EQ(path, std::u16string(posixPath, posixPath + std::char_traits<char>::length(posixPath)));

  ASSERT_TRUE(SetEnvironmentVariableW(u"PATH", (u"c:\\apps;" + path).c_str()));
  ASSERT_TRUE(SetEnvironmentVariableW(kName, u"value"));
  EXPECT_STREQ(std::getenv("PATH"), posixPath);
  EXPECT_EQ(std::getenv("QX_ENV_TEST"), nullptr);
  ASSERT_TRUE(SetEnvironmentVariableW(u"PATH", path.c_str()));
}

}  // namespace
