// The environment block: Windows' answers of GetEnvironmentVariableW and
// SetEnvironmentVariableW, and its independence from the POSIX environment.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "qxtest/environment.h"
#include "qxcom/wstring.h"
#include "qxtest/wine.h"

namespace {

using qxtest::EnvironmentValue;

// Checks how the process environment block answers reads, writes and removals, including sizes,
// error codes, letter case and length limits. Most tests work on this one variable, which the
// fixture removes after each of them. Expected values that differ under Wine are chosen by
// WindowsOrWine. The last test also changes PATH, which the fixture does not touch, and so
// restores it itself.
constexpr const WCHAR *kName = OLESTR("QX_ENV_TEST");

class Environment : public ::testing::Test {
 protected:
  // A null value removes the variable. This also runs after a failed ASSERT, and it reaches the
  // variable in whatever letter case a test has set it.
  void TearDown() override { SetEnvironmentVariableW(kName, nullptr); }
};

// The result has two meanings. When the value fits, it is the length without the terminator; when
// it does not, it is the size needed with it. For "abcde", a size of 6 gives 5 and a size of 5
// gives 6.
TEST_F(Environment, GetAnswersTheLengthOrTheSizeNeeded) {
  ASSERT_TRUE(SetEnvironmentVariableW(kName, OLESTR("abcde")));
  struct Case {
    const char *what;
    DWORD size;
    DWORD answer;
    qx::com::WString buffer;  // what the buffer holds afterwards
  };
  const Case cases[] = {
      {"room for the terminator", 6, 5, OLESTR("abcde")},
      {"larger", 64, 5, OLESTR("abcde")},
      {"exactly the value's length: too small", 5, 6, OLESTR("#")},
      {"no room at all", 0, 6, OLESTR("#")},
  };
  for (const Case &c : cases) {
    // Filled so that an untouched buffer reads as "#": a call that wrote part of the value despite
    // too little room would show up.
    qx::com::WString buffer(64, OLESTR('#'));
    buffer[1] = OLESTR('\0');
    EXPECT_EQ(GetEnvironmentVariableW(kName, buffer.data(), c.size), c.answer) << c.what;
    EXPECT_EQ(qx::com::WString(buffer.c_str()), c.buffer) << c.what;
  }
  // The usual way to ask for the size before allocating: 5 characters and the terminator.
  EXPECT_EQ(GetEnvironmentVariableW(kName, nullptr, 0), 6u);
}

TEST_F(Environment, UnsetAndEmptyVariablesBothAnswerZeroAndTheErrorTellsThemApart) {
  struct Case {
    const char *what;
    const WCHAR *value;  // null: unset
    DWORD error;
    // Left empty where Wine gives the same error as Windows.
    std::optional<DWORD> wineError = std::nullopt;
  };
  const Case cases[] = {
      {"unset", nullptr, ERROR_ENVVAR_NOT_FOUND},
      {"empty", OLESTR(""), ERROR_SUCCESS, 12345},  // Wine leaves the error as it was
  };
  for (const Case &c : cases) {
    // Removing a variable that does not exist counts as success, which the unset row relies on.
    ASSERT_TRUE(SetEnvironmentVariableW(kName, c.value)) << c.what;
    WCHAR buffer[8] = OLESTR("#");
    // A value that neither row expects from Windows, so it shows whether the read set the error at
    // all. Windows resets it to ERROR_SUCCESS for an empty value.
    SetLastError(12345);
    EXPECT_EQ(GetEnvironmentVariableW(kName, buffer, 8), 0u) << c.what;
    EXPECT_EQ(GetLastError(), qxtest::WindowsOrWine(c.error, c.wineError)) << c.what;
  }
}

// Three spellings name one variable: the second write replaces the first value, and a removal
// under another spelling takes it away.
TEST_F(Environment, NamesCompareWithoutRegardToCase) {
  ASSERT_TRUE(SetEnvironmentVariableW(OLESTR("Qx_Env_Test"), OLESTR("first")));
  EXPECT_EQ(EnvironmentValue(OLESTR("QX_ENV_TEST")), OLESTR("first"));
  ASSERT_TRUE(SetEnvironmentVariableW(OLESTR("qx_env_test"), OLESTR("second")));
  EXPECT_EQ(EnvironmentValue(OLESTR("Qx_Env_Test")), OLESTR("second"));
  ASSERT_TRUE(SetEnvironmentVariableW(OLESTR("QX_ENV_TEST"), nullptr));
  EXPECT_EQ(GetEnvironmentVariableW(OLESTR("qx_env_test"), nullptr, 0), 0u);
}

TEST_F(Environment, ValuesHoldUpTo32767Characters) {
  // Wine keeps one character less, and takes longer values (cut to that).
  const qx::com::WString longest(32767, OLESTR('x'));
  const qx::com::WString wineLongest(32766, OLESTR('x'));
  ASSERT_TRUE(SetEnvironmentVariableW(kName, longest.c_str()));
  // Room for the longest value and its terminator.
  qx::com::WString buffer(32768, OLESTR('\0'));
  // On Windows this size lacks one unit, so the answer is the size needed, 32768. Wine's value of
  // 32766 characters fits with its terminator, so its length comes back.
  EXPECT_EQ(GetEnvironmentVariableW(kName, buffer.data(), 32767),
            qxtest::WindowsOrWine(32768u, 32766u));  // one short of the terminator
  EXPECT_EQ(GetEnvironmentVariableW(kName, buffer.data(), 32768), qxtest::WindowsOrWine(32767u, 32766u));
  EXPECT_EQ(qx::com::WString(buffer.c_str()), qxtest::WindowsOrWine(longest, wineLongest));

  SetLastError(0);
  const BOOL longerTaken = SetEnvironmentVariableW(kName, (longest + OLESTR("x")).c_str());
  EXPECT_EQ(longerTaken, qxtest::WindowsOrWine(FALSE, TRUE));
  if (!longerTaken) {
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILENAME_EXCED_RANGE));
  }
  // A refused write leaves the old value in place, and Wine's cut gives the same 32766 characters
  // as before, so both read as they did above.
  EXPECT_EQ(EnvironmentValue(kName), qxtest::WindowsOrWine(longest, wineLongest));
}

TEST_F(Environment, SetRefusesNamesThatCannotBeLookedUp) {
  // The block stores entries as name=value, so a name containing an equals sign could not be told
  // from its value.
  for (const WCHAR *name : {OLESTR(""), OLESTR("A=B")}) {
    SetLastError(0);
    EXPECT_FALSE(SetEnvironmentVariableW(name, OLESTR("value")));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  }
  EXPECT_TRUE(SetEnvironmentVariableW(kName, nullptr)) << "removing what is not there";
}

// The block starts as a copy of the POSIX environment and then goes its own
// way: a PATH in Windows form must never reach the POSIX side.
TEST_F(Environment, IsSeededFromPosixAndNeverWrittenBack) {
  const char *posixPath = std::getenv("PATH");
  ASSERT_NE(posixPath, nullptr);
  const qx::com::WString path = EnvironmentValue(OLESTR("Path"));
  // Each byte becomes one wide character, so the comparison holds for a PATH in ASCII. Asking for
  // "Path" also shows that the copied entries ignore letter case.
  EXPECT_EQ(path, qx::com::WString(posixPath, posixPath + std::char_traits<char>::length(posixPath)));

  ASSERT_TRUE(SetEnvironmentVariableW(OLESTR("PATH"), (OLESTR("c:\\apps;") + path).c_str()));
  ASSERT_TRUE(SetEnvironmentVariableW(kName, OLESTR("value")));
  EXPECT_STREQ(std::getenv("PATH"), posixPath);
  EXPECT_EQ(std::getenv("QX_ENV_TEST"), nullptr);
  // Uses the value read before the change, so later tests find PATH as it was.
  ASSERT_TRUE(SetEnvironmentVariableW(OLESTR("PATH"), path.c_str()));
}

}  // namespace
