// Case mapping: CharLowerW, CharLowerBuffW and LCMapStringW.
#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>

#include "qxcom/wstring.h"
#include "qxtest/wine.h"

namespace {

// Checks case mapping against one shared table of texts and their lowered forms. The three
// lowering tests run all of its rows through a different function each: CharLowerW and
// CharLowerBuffW work in place, LCMapStringW writes to a second buffer. They compare with Lower(),
// so that a row can hold a separate answer for Wine. The last two tests use data of their own for
// uppercasing and for LCMapStringW's counts and error codes.
struct Case {
  const char *what;
  qx::com::WString text;
  qx::com::WString lower;
  std::optional<qx::com::WString> wineLower = std::nullopt;  // where Wine's case tables are its own

  qx::com::WString Lower() const { return qxtest::WindowsOrWine(lower, wineLower); }
};

// Each lowered text has as many WCHARs as its source, which mapping in place and the expected
// return counts rely on. U+10400 and U+10428 both take two.
const Case kCases[] = {
    {"ASCII", OLESTR("C:\\Apps\\EXTENSIONS\\Plugin.PLS"), OLESTR("c:\\apps\\extensions\\plugin.pls")},
    {"digits and signs stay", OLESTR("0123 !#$%[]^_`{}~"), OLESTR("0123 !#$%[]^_`{}~")},
    {"Latin-1 capitals", OLESTR("\u00C0\u00C9\u00CE\u00D5\u00D6\u00D8\u00DD\u00DE"),
     OLESTR("\u00E0\u00E9\u00EE\u00F5\u00F6\u00F8\u00FD\u00FE")},
    {"Latin-1 without a lower form", OLESTR("\u00D7\u00DF\u00FF\u00B5"), OLESTR("\u00D7\u00DF\u00FF\u00B5")},
    {"Latin Extended-A", OLESTR("\u0100\u0106\u0139\u0141\u0152\u0160\u0178\u017D"),
     OLESTR("\u0101\u0107\u013A\u0142\u0153\u0161\u00FF\u017E")},
    {"Latin Extended-B", OLESTR("\u0181\u01CD\u01F4\u0220\u023A"), OLESTR("\u0253\u01CE\u01F5\u019E\u2C65")},
    {"Latin Extended Additional", OLESTR("\u1E00\u1E9E\u1EA0\u1EF8"), OLESTR("\u1E01\u00DF\u1EA1\u1EF9"),
     OLESTR("\u1E01\u1E9E\u1EA1\u1EF9")},
    {"fullwidth Latin", OLESTR("\uFF21\uFF3A"), OLESTR("\uFF41\uFF5A")},
    {"dotted capital I has no lower form", OLESTR("\u0130"), OLESTR("\u0130"), OLESTR("\u0130")},
    {"Greek and Cyrillic", OLESTR("\u0391\u03A9\u0410\u042F\u0401"),
     OLESTR("\u03B1\u03C9\u0430\u044F\u0451")},
    {"outside the BMP: unchanged", OLESTR("\U00010400"), OLESTR("\U00010400"), OLESTR("\U00010428")},
};

TEST(TextCase, CharLowerWMapsInPlaceAndSingleCharacters) {
  for (const Case &c : kCases) {
    qx::com::WString text = c.text;
    // The answer is the pointer passed in, not a new string.
    EXPECT_EQ(CharLowerW(text.data()), text.data()) << c.what;
    EXPECT_EQ(text, c.Lower()) << c.what;
  }
  // A pointer with a zero high word carries one character.
  EXPECT_EQ(reinterpret_cast<ULONG_PTR>(CharLowerW(reinterpret_cast<LPWSTR>(ULONG_PTR{OLESTR('\u00C4')}))),
            ULONG_PTR{OLESTR('\u00E4')});
}

TEST(TextCase, CharLowerBuffWMapsExactlyTheGivenLength) {
  for (const Case &c : kCases) {
    // The capitals after the given length show an overrun: they would come back as "abc".
    qx::com::WString text = c.text + OLESTR("ABC");
    EXPECT_EQ(CharLowerBuffW(text.data(), static_cast<DWORD>(c.text.size())), c.text.size()) << c.what;
    EXPECT_EQ(text, c.Lower() + OLESTR("ABC")) << c.what;
  }
}

TEST(TextCase, LCMapStringWLowersIntoAnotherBuffer) {
  for (const Case &c : kCases) {
    // One more WCHAR makes room for the terminator. The '#' filling would show up in the text if
    // no terminator were written.
    qx::com::WString out(c.text.size() + 1, OLESTR('#'));
    EXPECT_EQ(LCMapStringW(LOCALE_USER_DEFAULT, LCMAP_LOWERCASE, c.text.c_str(), -1, out.data(),
                           static_cast<int>(out.size())),
              static_cast<int>(out.size()))
        << c.what;
    EXPECT_EQ(qx::com::WString(out.c_str()), c.Lower()) << c.what;
  }
}

TEST(TextCase, LCMapStringWUpperCasesToo) {
  WCHAR out[8];
  // The length -1 includes the terminator in the count: five characters and the zero make 6.
  ASSERT_EQ(LCMapStringW(LOCALE_USER_DEFAULT, LCMAP_UPPERCASE, OLESTR("a\u00E9\u00DF\u0101z"), -1, out, 8),
            6);
  EXPECT_EQ(qx::com::WString(out), OLESTR("A\u00C9\u00DF\u0100Z"));  // sharp s has no one-character capital
}

TEST(TextCase, LCMapStringWSizesAndRefusals) {
  WCHAR out[8];
  struct Refusal {
    const char *what;
    DWORD flags;
    int sourceLength;
    int size;
    int answer;
    DWORD error;
  };
  // "ABC" is 4 WCHARs with its terminator. Size 0 only asks for that count, and size 3 is one
  // short. An explicit length of 3 leaves the terminator out, so the answer is 3.
  const Refusal cases[] = {
      {"size asked", LCMAP_LOWERCASE, -1, 0, 4, ERROR_SUCCESS},
      {"length without terminator", LCMAP_LOWERCASE, 3, 8, 3, ERROR_SUCCESS},
      {"too small", LCMAP_LOWERCASE, -1, 3, 0, ERROR_INSUFFICIENT_BUFFER},
      {"empty source", LCMAP_LOWERCASE, 0, 8, 0, ERROR_INVALID_PARAMETER},
      {"both cases at once", LCMAP_LOWERCASE | LCMAP_UPPERCASE, -1, 8, 0, ERROR_INVALID_FLAGS},
  };
  for (const Refusal &c : cases) {
    // The error is reset because the rows that succeed expect it to be still ERROR_SUCCESS.
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(LCMapStringW(LOCALE_USER_DEFAULT, c.flags, OLESTR("ABC"), c.sourceLength, out, c.size),
              c.answer)
        << c.what;
    EXPECT_EQ(GetLastError(), c.error) << c.what;
  }
}

}  // namespace
