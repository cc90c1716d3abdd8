// FormatMessageW from the system table: the English texts of the result
// codes and Win32 errors this system meets.
#include <gtest/gtest.h>

#include "ole_text.h"
#include "qxtest/wine.h"

namespace {

// No insert arguments are passed anywhere in these tests, so the ignore flag is what lets a text
// with markers such as %1 through unchanged.
constexpr DWORD kSystemText = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
constexpr DWORD kEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

// Builds the string from the returned length, which leaves out the terminating zero. A failed call
// returns 0 and so gives the empty text, which is how a code without a text compares in the table
// below. Language 0 leaves the choice to the system's own search order.
OleString SystemText(DWORD code, DWORD language = 0) {
  WCHAR buffer[2048];
  const DWORD length = FormatMessageW(kSystemText, nullptr, code, language, buffer, 2048, nullptr);
  return OleString(buffer, length);
}

// The texts themselves: Wine's message table words them its own way, lacks
// many, and has them in more languages than an English Windows.
class SystemMessageTexts : public ::testing::Test {
 protected:
  // E_FAIL's text, which the cases below size.
  static OleString Unspecified() {
    // The lengths differ, 19 characters on Windows and 14 on Wine with the line break included, so
    // the tests take the size from here and do not write it down.
    return qxtest::WindowsOrWine(OleString(L16("Unspecified error\r\n")), OleString(L16("Call failed.\r\n")));
  }
};

TEST_F(SystemMessageTexts, GivesTheWindowsTextOfEveryCodeTheLibraryMeets) {
  // Several rows share a text because an HRESULT that wraps a Win32 error answers with that
  // error's text: E_INVALIDARG is 0x80070057 and reads like Win32 error 87, and the wrapped
  // ERROR_FILE_NOT_FOUND reads like the plain one. S_FALSE is 1, which as a Win32 code is the
  // incorrect function error. The casts are needed because a negative HRESULT constant would be a
  // narrowing conversion in the braces.
  const struct {
    DWORD code;
    const WCHAR *text;
    const WCHAR *wine;  // Wine's wording; empty where it has no text
  } cases[] = {
      {0, L16("The operation completed successfully.\r\n"), L16("Success.\r\n")},
      {ERROR_NOT_ENOUGH_MEMORY, L16("Not enough memory resources are available to process this command.\r\n"),
       L16("Not enough memory.\r\n")},
      {ERROR_INVALID_STATE,
       L16("The group or resource is not in the correct state to perform the requested operation.\r\n"),
       L16("")},
      {ERROR_FILE_NOT_FOUND, L16("The system cannot find the file specified.\r\n"),
       L16("File not found.\r\n")},
      {ERROR_MOD_NOT_FOUND, L16("The specified module could not be found.\r\n"),
       L16("Module not found.\r\n")},
      {ERROR_ENVVAR_NOT_FOUND, L16("The system could not find the environment option that was entered.\r\n"),
       L16("Environment variable not found.\r\n")},
      {ERROR_RESOURCE_NAME_NOT_FOUND,
       L16("The specified resource name cannot be found in the image file.\r\n"),
       L16("Resource name not found.\r\n")},
      {static_cast<DWORD>(S_FALSE), L16("Incorrect function.\r\n"), L16("Invalid function.\r\n")},
      {static_cast<DWORD>(E_FAIL), L16("Unspecified error\r\n"), L16("Call failed.\r\n")},
      {static_cast<DWORD>(E_INVALIDARG), L16("The parameter is incorrect.\r\n"),
       L16("Invalid parameter.\r\n")},
      {static_cast<DWORD>(E_POINTER), L16("Invalid pointer\r\n"), L16("")},
      {static_cast<DWORD>(E_NOTIMPL), L16("Not implemented\r\n"), L16("Not implemented.\r\n")},
      {static_cast<DWORD>(E_UNEXPECTED), L16("Catastrophic failure\r\n"), L16("")},
      {static_cast<DWORD>(E_OUTOFMEMORY),
       L16("Not enough memory resources are available to complete this operation.\r\n"),
       L16("Out of memory.\r\n")},
      {static_cast<DWORD>(E_NOINTERFACE), L16("No such interface supported\r\n"), L16("")},
      {static_cast<DWORD>(E_ACCESSDENIED), L16("Access is denied.\r\n"), L16("Access denied.\r\n")},
      {static_cast<DWORD>(HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND)),
       L16("The system cannot find the file specified.\r\n"), L16("File not found.\r\n")},
      {static_cast<DWORD>(CLASS_E_NOAGGREGATION),
       L16("Class does not support aggregation (or class object is remote)\r\n"), L16("")},
      {static_cast<DWORD>(CLASS_E_CLASSNOTAVAILABLE), L16("ClassFactory cannot supply requested class\r\n"),
       L16("")},
      {static_cast<DWORD>(RPC_E_DISCONNECTED),
       L16("The object invoked has disconnected from its clients.\r\n"), L16("")},
      {static_cast<DWORD>(DISP_E_MEMBERNOTFOUND), L16("Member not found.\r\n"), L16("")},
      {static_cast<DWORD>(DISP_E_UNKNOWNNAME), L16("Unknown name.\r\n"), L16("")},
      {static_cast<DWORD>(DISP_E_TYPEMISMATCH), L16("Type mismatch.\r\n"), L16("")},
      {static_cast<DWORD>(DISP_E_EXCEPTION), L16("Exception occurred.\r\n"), L16("")},
      {static_cast<DWORD>(DISP_E_OVERFLOW), L16("Out of present range.\r\n"), L16("")},
      {static_cast<DWORD>(DISP_E_BADINDEX), L16("Invalid index.\r\n"), L16("")},
      {static_cast<DWORD>(DISP_E_BADPARAMCOUNT), L16("Invalid number of parameters.\r\n"), L16("")},
      {static_cast<DWORD>(DISP_E_PARAMNOTOPTIONAL), L16("Parameter not optional.\r\n"), L16("")},
      {static_cast<DWORD>(TYPE_E_ELEMENTNOTFOUND), L16("Element not found.\r\n"), L16("")},
      {static_cast<DWORD>(TYPE_E_LIBNOTREGISTERED), L16("Library not registered.\r\n"), L16("")},
      {static_cast<DWORD>(TYPE_E_CANTLOADLIBRARY), L16("Error loading type library/DLL.\r\n"), L16("")},
      {static_cast<DWORD>(TYPE_E_INVDATAREAD), L16("Old format or invalid type library.\r\n"), L16("")},
  };
  for (const auto &c : cases) {
    // The code appears in decimal in a failure message: E_FAIL, 0x80004005, shows as 2147500037.
    SCOPED_TRACE(c.code);
    const OleString expected = qxtest::WindowsOrWine(OleString(c.text), OleString(c.wine));
    EXPECT_EQ(SystemText(c.code), expected);
    // Naming US English must give the same text as leaving the language open, so the line above
    // expects a system whose own search ends at the English texts.
    EXPECT_EQ(SystemText(c.code, kEnglish), expected);
  }
}

// This code's own text contains %1 and %2. With the ignore flag they come back literally, and the
// missing argument list is not consulted.
TEST_F(SystemMessageTexts, KeepsInsertsAsTextWhenTheyAreIgnored) {
  EXPECT_EQ(
      SystemText(ERROR_MR_MID_NOT_FOUND),
      qxtest::WindowsOrWine(
          OleString(L16(
              "The system cannot find message text for message number 0x%1 in the message file for %2.\r\n")),
          OleString(L16("Message 0x%1 not found in file %2.\r\n"))));
}

// Mixes a plain number, an HRESULT in the Win32 facility whose low word has no text, and codes
// from other facilities. The result does not depend on the wording, so the test stands outside the
// fixture and expects the same on Windows and Wine.
TEST(FormatMessage, AnswersZeroForAnUnknownCode) {
  const DWORD unknown[] = {0x847CEED2u, 0x80040000u, 0x12345u, 0x8007FFFFu};
  for (DWORD code : unknown) {
    SCOPED_TRACE(code);
    WCHAR buffer[64] = {};
    // Clears the last error, so that the code checked below must come from this call and not from
    // an earlier one.
    SetLastError(0);
    EXPECT_EQ(FormatMessageW(kSystemText, nullptr, code, 0, buffer, 64, nullptr), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MR_MID_NOT_FOUND));
  }
}

// The size argument counts the terminating zero while the return value does not. On Windows the
// text has 19 characters: a size of 19 fails, and a size of 20 returns 19 and puts the zero at
// index 19. The buffer of 32 has room for either platform's text.
TEST_F(SystemMessageTexts, NeedsRoomForTheTextAndItsZero) {
  const auto length = static_cast<DWORD>(Unspecified().size());
  WCHAR buffer[32];
  SetLastError(0);
  EXPECT_EQ(FormatMessageW(kSystemText, nullptr, E_FAIL, 0, buffer, length, nullptr), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(FormatMessageW(kSystemText, nullptr, E_FAIL, 0, buffer, length + 1, nullptr), length);
  EXPECT_EQ(buffer[length], 0);
}

TEST_F(SystemMessageTexts, AllocatesTheBufferWhenAsked) {
  LPWSTR text = nullptr;
  // With the allocate flag the buffer argument is really the address of a pointer that the call
  // fills in, which is why it is cast. The size then means a minimum allocation, and 0 asks for
  // none.
  const DWORD length = FormatMessageW(kSystemText | FORMAT_MESSAGE_ALLOCATE_BUFFER, nullptr, E_FAIL, 0,
                                      reinterpret_cast<LPWSTR>(&text), 0, nullptr);
  ASSERT_EQ(length, Unspecified().size());
  ASSERT_NE(text, nullptr);
  // Built without a length, so this also depends on the allocated text being zero-terminated.
  EXPECT_EQ(OleString(text), Unspecified());
  // The caller owns the buffer, and LocalFree is the function that matches this allocation.
  LocalFree(text);
}

// A missing argument list matters only when a text has inserts to fill. E_FAIL's text has none, so
// the call succeeds without the ignore flag.
TEST_F(SystemMessageTexts, TextsWithoutInsertsNeedNoIgnoreFlag) {
  WCHAR buffer[64];
  EXPECT_EQ(FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, E_FAIL, 0, buffer, 64, nullptr),
            Unspecified().size());
}

TEST_F(SystemMessageTexts, HasNoTextsInOtherLanguages) {
  WCHAR buffer[64];
  SetLastError(0);
  // Wine has a German text of 24 characters.
  const DWORD length = FormatMessageW(kSystemText, nullptr, E_FAIL, MAKELANGID(LANG_GERMAN, SUBLANG_DEFAULT),
                                      buffer, 64, nullptr);
  EXPECT_EQ(length, qxtest::WindowsOrWine(0u, 24u));
  // The last error has a meaning only after a failure, so it is checked where no text came back.
  if (length == 0) {
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_LANG_NOT_FOUND));
  }
}

}  // namespace
