// GetCommandLineW and CommandLineToArgvW with Windows' quoting rules.
#include <gtest/gtest.h>

#include <windows.h>
// Where code written for Windows finds CommandLineToArgvW.
#include <shellapi.h>

#include <string>
#include <vector>

#include "qxcom/wstring.h"
#ifndef _WIN32
#include "kernel/command_line.h"
#endif

namespace {

// Splits command lines with CommandLineToArgvW and compares the pieces with the lists Windows'
// quoting rules give. Split copies the arguments before it frees the block that holds them, and
// returns an empty list when the parser fails. Outside Windows, the tests also cover the layer's
// own SetCommandLine and JoinCommandLine, using the same Split to show that a built line comes
// apart into the arguments it was made from.
std::vector<qx::com::WString> Split(const WCHAR *line) {
  int count = -1;
  LPWSTR *arguments = CommandLineToArgvW(line, &count);
  std::vector<qx::com::WString> result;
  if (!arguments) return result;
  for (int i = 0; i < count; ++i) result.emplace_back(arguments[i]);
  // The pointer array has one more entry than count, a null that ends it as in a C argv.
  EXPECT_EQ(arguments[count], nullptr);
  // The pointers and the strings share one allocation, so this single call frees them all, and the
  // copies must exist by now.
  LocalFree(arguments);
  return result;
}

using Arguments = std::vector<qx::com::WString>;

// Two sets of rules apply. The first word is the program name, where a backslash never escapes; in
// later words backslashes count only in front of a quote.
TEST(CommandLineToArgv, FollowsWindowsQuotingRules) {
  struct Case {
    const char *what;
    const WCHAR *line;
    Arguments arguments;
  };
  // The literals double each backslash for C++. In the 2n row the parser sees two backslashes and
  // a quote: one backslash stays, and the quote opens a group that keeps the blank. In the 2n+1
  // row it sees three and a quote: one stays, and the quote becomes a character. In the row with a
  // doubled quote inside quotes, the pair adds one quote and closes the group, so the blank after
  // b separates again.
  const Case cases[] = {
      {"blanks separate", OLESTR("prog a  b\tc"), {OLESTR("prog"), OLESTR("a"), OLESTR("b"), OLESTR("c")}},
      {"quotes group", OLESTR("prog \"a b\" c"), {OLESTR("prog"), OLESTR("a b"), OLESTR("c")}},
      {"quotes inside a word", OLESTR("prog a\"b c\"d"), {OLESTR("prog"), OLESTR("ab cd")}},
      {"empty quotes are an argument", OLESTR("prog \"\" x"), {OLESTR("prog"), OLESTR(""), OLESTR("x")}},
      {"unclosed quote runs to the end", OLESTR("prog \"a b"), {OLESTR("prog"), OLESTR("a b")}},
      {"backslashes alone are themselves", OLESTR("prog a\\\\b\\c"), {OLESTR("prog"), OLESTR("a\\\\b\\c")}},
      {"2n backslashes and a quote: n and a delimiter",
       OLESTR("prog a\\\\\"b c\""),
       {OLESTR("prog"), OLESTR("a\\b c")}},
      {"2n+1 backslashes and a quote: n and a quote",
       OLESTR("prog a\\\\\\\"b"),
       {OLESTR("prog"), OLESTR("a\\\"b")}},
      {"escaped quote inside quotes", OLESTR("prog \"a \\\" b\""), {OLESTR("prog"), OLESTR("a \" b")}},
      {"backslash before the closing quote",
       OLESTR("prog \"c:\\dir\\\\\" x"),
       {OLESTR("prog"), OLESTR("c:\\dir\\"), OLESTR("x")}},
      // (the C runtime since 2008 stays inside the quotes here)
      {"\"\" inside quotes: a quote that ends them",
       OLESTR("prog \"a\"\"b c\""),
       {OLESTR("prog"), OLESTR("a\"b"), OLESTR("c")}},
      {"trailing blanks add nothing", OLESTR("prog a   "), {OLESTR("prog"), OLESTR("a")}},
      {"program name: quoted, no escapes",
       OLESTR("\"C:\\Program Files\\p.exe\" x"),
       {OLESTR("C:\\Program Files\\p.exe"), OLESTR("x")}},
      {"program name: backslash before quote is plain",
       OLESTR("\"c:\\dir\\\" x"),
       {OLESTR("c:\\dir\\"), OLESTR("x")}},
      {"program name: unquoted up to a blank",
       OLESTR("c:\\a\\p.exe\"x y"),
       {OLESTR("c:\\a\\p.exe\"x"), OLESTR("y")}},
      {"leading blank: empty program name", OLESTR(" a b"), {OLESTR(""), OLESTR("a"), OLESTR("b")}},
  };
  for (const Case &c : cases) EXPECT_EQ(Split(c.line), c.arguments) << c.what;
}

TEST(CommandLineToArgv, AnEmptyLineIsTheProgramAlone) {
  WCHAR program[MAX_PATH];
  // Both arguments are evaluated before the constructor runs, so program is already filled when it
  // is read, and the returned length says how much of it counts.
  const qx::com::WString name(program, GetModuleFileNameW(nullptr, program, MAX_PATH));
  EXPECT_EQ(Split(OLESTR("")), Arguments{name});
}

TEST(CommandLineToArgv, RefusesMissingArguments) {
  SetLastError(0);
  // Without a place for the count the caller could not use the list, so the call is refused even
  // though the line is valid.
  EXPECT_EQ(CommandLineToArgvW(OLESTR("a"), nullptr), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
#ifndef _WIN32  // the real one reads through the null line
  int count = 0;
  SetLastError(0);
  EXPECT_EQ(CommandLineToArgvW(nullptr, &count), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
#endif
}

#ifndef _WIN32
// The host's own command line replaces the process's; by default it is the
// POSIX argument list, quoted so that it splits back into the same list.
// Windows has no such host setting: these are our layer's own.
TEST(CommandLine, IsTheProcessArgumentsUntilTheHostSetsItsOwn) {
  // Copied as a string because the line is replaced below and has to be put back at the end.
  const qx::com::WString original = GetCommandLineW();
  const Arguments arguments = Split(original.c_str());
  ASSERT_FALSE(arguments.empty());
  WCHAR program[MAX_PATH];
  EXPECT_EQ(arguments[0], qx::com::WString(program, GetModuleFileNameW(nullptr, program, MAX_PATH)));
  const std::vector<std::string> posix = ::testing::internal::GetArgvs();
  ASSERT_EQ(arguments.size(), posix.size());
  // Starts at 1 because the program name was compared above with the module's file name, not with
  // the first POSIX argument.
  for (std::size_t i = 1; i < posix.size(); ++i) {
    EXPECT_EQ(arguments[i],
              qx::com::WString(posix[i].begin(), posix[i].end()));  // ASCII, as ctest passes them
  }

  qx::platform::SetCommandLine(OLESTR("\"C:\\Apps\\Quorvix.exe\" /UseAlternativeProductPath \"a b\""));
  EXPECT_EQ(qx::com::WString(GetCommandLineW()),
            OLESTR("\"C:\\Apps\\Quorvix.exe\" /UseAlternativeProductPath \"a b\""));
  EXPECT_EQ(Split(GetCommandLineW()), (Arguments{OLESTR("C:\\Apps\\Quorvix.exe"),
                                                 OLESTR("/UseAlternativeProductPath"), OLESTR("a b")}));
  // The command line belongs to the whole process, so later tests would otherwise see the
  // replacement. The ASSERT lines all come before the change.
  qx::platform::SetCommandLine(original.c_str());
}

TEST(CommandLine, JoinedArgumentsSplitBackAsTheyWere) {
  // The first entry is read by the program name's rules, so it has a blank but no quote. An empty
  // argument would vanish if it were not written as a pair of quotes. A backslash at the end would
  // escape a closing quote placed after it unless it is doubled.
  const Arguments arguments{
      OLESTR("Z:\\bin\\my prog"), OLESTR(""),           OLESTR("plain"),     OLESTR("two words"),
      OLESTR("say \"hi\""),       OLESTR("trailing\\"), OLESTR("c:\\dir\\"), OLESTR("\\\""),
      OLESTR("tab\there"),        OLESTR("a\\\\b")};
  const qx::com::WString line = qx::platform::JoinCommandLine(arguments);
  EXPECT_EQ(Split(line.c_str()), arguments) << std::string(line.begin(), line.end());
}

#endif

}  // namespace
