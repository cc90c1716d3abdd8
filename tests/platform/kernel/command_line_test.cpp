// GetCommandLineW and CommandLineToArgvW with Windows' quoting rules.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "kernel/command_line.h"

namespace {

std::vector<std::u16string> Split(const char16_t *line) {
  int count = -1;
  LPWSTR *arguments = CommandLineToArgvW(line, &count);
  std::vector<std::u16string> result;
  if (!arguments) return result;
  for (int i = 0; i < count; ++i) result.emplace_back(arguments[i]);
  EXPECT_EQ(arguments[count], nullptr);
  LocalFree(arguments);
  return result;
}

using Arguments = std::vector<std::u16string>;

TEST(CommandLineToArgv, FollowsWindowsQuotingRules) {
  struct Case {
    const char *what;
    const char16_t *line;
    Arguments arguments;
  };
  const Case cases[] = {
      {"blanks separate", u"prog a  b\tc", {u"prog", u"a", u"b", u"c"}},
      {"quotes group", u"prog \"a b\" c", {u"prog", u"a b", u"c"}},
      {"quotes inside a word", u"prog a\"b c\"d", {u"prog", u"ab cd"}},
      {"empty quotes are an argument", u"prog \"\" x", {u"prog", u"", u"x"}},
      {"unclosed quote runs to the end", u"prog \"a b", {u"prog", u"a b"}},
      {"backslashes alone are themselves", u"prog a\\\\b\\c", {u"prog", u"a\\\\b\\c"}},
      {"2n backslashes and a quote: n and a delimiter", u"prog a\\\\\"b c\"", {u"prog", u"a\\b c"}},
      {"2n+1 backslashes and a quote: n and a quote", u"prog a\\\\\\\"b", {u"prog", u"a\\\"b"}},
      {"escaped quote inside quotes", u"prog \"a \\\" b\"", {u"prog", u"a \" b"}},
      {"backslash before the closing quote", u"prog \"c:\\dir\\\\\" x", {u"prog", u"c:\\dir\\", u"x"}},
      // verify under Wine: the C runtime since 2008 stays inside the quotes here
      {"\"\" inside quotes: a quote that ends them", u"prog \"a\"\"b c\"", {u"prog", u"a\"b", u"c"}},
      {"trailing blanks add nothing", u"prog a   ", {u"prog", u"a"}},
      {"program name: quoted, no escapes",
       u"\"C:\\Program Files\\p.exe\" x",
       {u"C:\\Program Files\\p.exe", u"x"}},
      {"program name: backslash before quote is plain", u"\"c:\\dir\\\" x", {u"c:\\dir\\", u"x"}},
      {"program name: unquoted up to a blank", u"c:\\a\\p.exe\"x y", {u"c:\\a\\p.exe\"x", u"y"}},
      {"leading blank: empty program name", u" a b", {u"", u"a", u"b"}},  // verify under Wine
  };
  for (const Case &c : cases) EXPECT_EQ(Split(c.line), c.arguments) << c.what;
}

TEST(CommandLineToArgv, AnEmptyLineIsTheProgramAlone) {
  WCHAR program[MAX_PATH];
  const std::u16string name(program, GetModuleFileNameW(nullptr, program, MAX_PATH));
  EXPECT_EQ(Split(u""), Arguments{name});
}

TEST(CommandLineToArgv, RefusesMissingArguments) {
  int count = 0;
  SetLastError(0);
  EXPECT_EQ(CommandLineToArgvW(u"a", nullptr), nullptr);
  EXPECT_EQ(CommandLineToArgvW(nullptr, &count), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

// The host's own command line replaces the process's; by default it is the
// POSIX argument list, quoted so that it splits back into the same list.
TEST(CommandLine, IsTheProcessArgumentsUntilTheHostSetsItsOwn) {
  const std::u16string original = GetCommandLineW();
  const Arguments arguments = Split(original.c_str());
  ASSERT_FALSE(arguments.empty());
  WCHAR program[MAX_PATH];
  EXPECT_EQ(arguments[0], std::u16string(program, GetModuleFileNameW(nullptr, program, MAX_PATH)));
  const std::vector<std::string> posix = ::testing::internal::GetArgvs();
  ASSERT_EQ(arguments.size(), posix.size());
  for (std::size_t i = 1; i < posix.size(); ++i) {
    EXPECT_EQ(arguments[i], std::u16string(posix[i].begin(), posix[i].end()));  // ASCII, as ctest passes them
  }

  qx::platform::SetCommandLine(u"\"C:\\Apps\\Quorvix.exe\" /UseAlternativeProductPath \"a b\"");
  EXPECT_EQ(std::u16string(GetCommandLineW()),
            u"\"C:\\Apps\\Quorvix.exe\" /UseAlternativeProductPath \"a b\"");
  EXPECT_EQ(Split(GetCommandLineW()),
            (Arguments{u"C:\\Apps\\Quorvix.exe", u"/UseAlternativeProductPath", u"a b"}));
  qx::platform::SetCommandLine(original.c_str());
}

TEST(CommandLine, JoinedArgumentsSplitBackAsTheyWere) {
  const Arguments arguments{u"Z:\\bin\\my prog", u"",          u"plain", u"two words", u"say \"hi\"",
                            u"trailing\\",       u"c:\\dir\\", u"\\\"",  u"tab\there", u"a\\\\b"};
  const std::u16string line = qx::platform::JoinCommandLine(arguments);
  EXPECT_EQ(Split(line.c_str()), arguments) << std::string(line.begin(), line.end());
}

}  // namespace
