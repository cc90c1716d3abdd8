/*
 * Checks the details text composed for a failed call: a fixed list of possible reasons, then a
 * technical line with the location number, the result in hexadecimal, the system's text for it and
 * the member name. An exception record can add two more lines. Expected texts are written out in
 * full, so any change of spacing or line breaks shows up.
 */
#include <gtest/gtest.h>

#include "framework/errors/failed_call_details.h"
#include "framework/errors/invoke_exception.h"
#include "qxcom/bstr.h"
#include "qxtest/wine.h"

namespace qxOpenAppHook {
namespace {

using qx::com::WString;

// The list uses CR LF while the technical part appended to it uses bare line feeds; the
// comparisons depend on both.
const WString kReasons = OLESTR(
    "Possible reasons:\r\n1. The application stopped responding.\r\n2. The application was compiled "
    "incorrectly (see the Open Applications topic in the help system).\r\n3. An error occurred in Quorvix.");

// Parentheses and the space after them are written even with no system text and no member name,
// which is why the expected text ends in a space.
TEST(FailedCallDetails, ZeroResultSkipsTheSystemMessage) {
  EXPECT_EQ(ComposeFailedCallDetails(S_OK, 7, nullptr, nullptr),
            kReasons + OLESTR("\n\nTechnical information:\n7 0x00000000 () "));
}

// The system texts below: Wine words them its own way, and has none for
// DISP_E_EXCEPTION.
TEST(FailedCallDetails, KnownResultShowsItsSystemMessageOnOneLine) {
  // The system text ends in a line break, which is dropped.
  EXPECT_EQ(ComposeFailedCallDetails(E_INVALIDARG, 2204, OLESTR("selectedIndex"), nullptr),
            kReasons + OLESTR("\n\nTechnical information:\n2204 0x80070057 (") +
                qxtest::WindowsOrWine(OLESTR("The parameter is incorrect."), OLESTR("Invalid parameter.")) +
                OLESTR(") selectedIndex"));
}

// The location is printed as a signed number, here -3. The record adds one line with source and
// wCode, "Page 1001", and one with the description.
TEST(FailedCallDetails, ExceptionRecordAddsSourceCodeAndDescription) {
  qx::com::Bstr source(OLESTR("Page")), description(OLESTR("Element is gone"));
  EXCEPINFO record{};
  record.wCode = 1001;
  record.bstrSource = source.Get();
  record.bstrDescription = description.Get();
  EXPECT_EQ(ComposeFailedCallDetails(DISP_E_EXCEPTION, -3, OLESTR("click"), &record),
            kReasons + OLESTR("\n\nTechnical information:\n-3 0x80020009 (") +
                qxtest::WindowsOrWine(OLESTR("Exception occurred."), OLESTR("")) +
                OLESTR(") click\nPage 1001\nElement is gone"));

  // A set scode is enough for the record to count, but the number shown is wCode, hence the 0
  // between an empty source and an empty description. A record with nothing set is treated as no
  // record.
  EXCEPINFO onlyCode{};
  onlyCode.scode = E_FAIL;
  EXPECT_EQ(ComposeFailedCallDetails(S_OK, 1, nullptr, &onlyCode),
            kReasons + OLESTR("\n\nTechnical information:\n1 0x00000000 () \n 0\n"));

  EXCEPINFO unset{};
  EXPECT_EQ(ComposeFailedCallDetails(S_OK, 1, nullptr, &unset),
            ComposeFailedCallDetails(S_OK, 1, nullptr, nullptr));
}

TEST(FailedCallDetails, BadResultRecordCarriesTheComposedDetails) {
  CqxBadHRInvokeException failure(E_INVALIDARG, 42, OLESTR("value"));
  EXPECT_EQ(failure.Message(), OLESTR("An error occurred."));
  EXPECT_EQ(failure.Kind(), ekError);
  EXPECT_EQ(failure.Result(), E_INVALIDARG);
  EXPECT_EQ(failure.Details(), ComposeFailedCallDetails(E_INVALIDARG, 42, OLESTR("value"), nullptr));
}

}  // namespace
}  // namespace qxOpenAppHook
