/*
 * Checks how a failure record becomes the description text of a COM error object and how such a
 * text is turned back into a record. The text has a kind word, a message and details, separated by
 * CR LF. Encoding and decoding are tested apart with fixed texts and then together as a round
 * trip. The last test passes an error object through the thread's error slot, the way a COM caller
 * receives it.
 */
#include <gtest/gtest.h>

#include "framework/errors/error_description.h"
#include "qxcom/bstr.h"
#include "qxcom/com_ptr.h"

namespace qxOpenAppHook {
namespace {

using qx::com::WString;

// A failed read is reported with EXPECT because the ASSERT macros return without a value and
// cannot be used in a function that returns one.
WString DescriptionOf(IErrorInfo *errorInfo) {
  qx::com::Bstr description;
  EXPECT_EQ(errorInfo->GetDescription(description.Out()), S_OK);
  return description.Str();
}

// Serves as the input when encoding and as the expected result when decoding.
struct Record {
  LONG kind;
  const OLECHAR *message;
  const OLECHAR *details;
};

// The break after the message is written even when the details are empty. An action has no kind
// word, so its text starts with an empty first line.
TEST(ErrorDescription, EncodesKindWordMessageAndDetails) {
  struct Case {
    Record record;
    const OLECHAR *description;
  } cases[] = {
      {{ekMessage, OLESTR("Already checked."), OLESTR("")}, OLESTR("Message\r\nAlready checked.\r\n")},
      {{ekWarning, OLESTR("Slow"), OLESTR("took long")}, OLESTR("Warning\r\nSlow\r\ntook long")},
      {{ekError, OLESTR("Failed"), OLESTR("line 1\r\nline 2")},
       OLESTR("Error\r\nFailed\r\nline 1\r\nline 2")},
      {{ekAction, OLESTR("Clicked"), OLESTR("")}, OLESTR("\r\nClicked\r\n")},
  };
  for (const Case &c : cases) {
    qx::com::ComPtr<IErrorInfo> errorInfo;
    ASSERT_EQ(EncodeErrorDescription(CqxInvokeException(c.record.message, c.record.details, c.record.kind),
                                     errorInfo.ReleaseAndGetAddressOf()),
              S_OK);
    EXPECT_EQ(DescriptionOf(errorInfo.Get()), c.description);
  }
  EXPECT_EQ(EncodeErrorDescription(CqxInvokeException(), nullptr), E_POINTER);
}

// The text is split only if its first line is exactly a known kind word; otherwise all of it
// becomes the message of an error. Only the first two breaks separate fields:
// "Message\r\nM\r\nD1\r\nD2" gives the message "M" and the details "D1\r\nD2".
TEST(ErrorDescription, DecodesWhatTheApplicationSideSends) {
  struct Case {
    const char *name;
    const OLECHAR *description;
    Record expected;
  } cases[] = {
      {"one line is the whole message",
       OLESTR("Something broke"),
       {ekError, OLESTR("Something broke"), OLESTR("")}},
      {"kind word and title", OLESTR("Warning\r\nTitle"), {ekWarning, OLESTR("Title"), OLESTR("")}},
      {"the kind word is compared exactly",
       OLESTR("warning\r\nTitle"),
       {ekError, OLESTR("warning\r\nTitle"), OLESTR("")}},
      {"an unknown first line", OLESTR("Oops\r\nA\r\nB"), {ekError, OLESTR("Oops\r\nA\r\nB"), OLESTR("")}},
      {"details run to the end",
       OLESTR("Message\r\nM\r\nD1\r\nD2"),
       {ekMessage, OLESTR("M"), OLESTR("D1\r\nD2")}},
      {"empty message and details", OLESTR("Error\r\n\r\n"), {ekError, OLESTR(""), OLESTR("")}},
      {"a lone line feed is no break", OLESTR("Error\nM"), {ekError, OLESTR("Error\nM"), OLESTR("")}},
  };
  for (const Case &c : cases) {
    CqxInvokeException record = DecodeErrorDescription(c.description);
    EXPECT_EQ(record.Kind(), c.expected.kind) << c.name;
    EXPECT_EQ(record.Message(), c.expected.message) << c.name;
    EXPECT_EQ(record.Details(), c.expected.details) << c.name;
  }
}

TEST(ErrorDescription, RoundTripsEveryFailureKind) {
  // Actions are left out because their encoded text names no kind that decoding could restore.
  for (LONG kind : {ekMessage, ekWarning, ekError}) {
    CqxInvokeException original(OLESTR("The item was not found."), OLESTR("Items:\r\na\r\nb"), kind);
    qx::com::ComPtr<IErrorInfo> errorInfo;
    ASSERT_EQ(EncodeErrorDescription(original, errorInfo.ReleaseAndGetAddressOf()), S_OK);
    CqxInvokeException decoded = DecodeErrorDescription(DescriptionOf(errorInfo.Get()));
    EXPECT_EQ(decoded.Kind(), kind);
    EXPECT_EQ(decoded.Message(), original.Message());
    EXPECT_EQ(decoded.Details(), original.Details());
  }
}

TEST(ErrorDescription, ThreadErrorIsDecodedAndWithoutOneTheResultIsReported) {
  qx::com::ComPtr<IErrorInfo> errorInfo;
  ASSERT_EQ(EncodeErrorDescription(CqxInvokeException(OLESTR("Gone"), OLESTR(""), ekWarning),
                                   errorInfo.ReleaseAndGetAddressOf()),
            S_OK);
  // The thread's slot holds its own reference to the error object, so the local pointer can be
  // released before the object is read back.
  ASSERT_EQ(SetErrorInfo(0, errorInfo.Get()), S_OK);
  errorInfo.Reset();
  CqxInvokeException decoded = DecodeThreadError(E_FAIL, 5);
  EXPECT_EQ(decoded.Kind(), ekWarning);
  EXPECT_EQ(decoded.Message(), OLESTR("Gone"));

  // Reading took the error object; now only the result is there to report.
  CqxInvokeException bare = DecodeThreadError(E_FAIL, 5);
  EXPECT_EQ(bare.Message(), OLESTR("An error occurred."));
  // The fallback must match a bad-result record built from the same result and location, so both
  // arguments of DecodeThreadError end up in the details.
  EXPECT_EQ(bare.Details(), CqxBadHRInvokeException(E_FAIL, 5).Details());
}

}  // namespace
}  // namespace qxOpenAppHook
