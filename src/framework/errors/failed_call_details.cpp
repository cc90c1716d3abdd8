/*
 * Builds the details text of a failed call by appending to one string: fixed advice, a technical
 * line, and the callee's exception record if it holds anything. The result appears both as a
 * number and as the system's message for it, so a code unknown to the system can still be
 * identified by its number.
 */
#include "framework/errors/failed_call_details.h"

#include <windows.h>

#include <algorithm>

#include "framework/text/number_text.h"

namespace qxOpenAppHook {
namespace {

using qx::com::WString;

constexpr const OLECHAR *kPossibleReasons = OLESTR(
    "Possible reasons:\r\n1. The application stopped responding.\r\n2. The application was compiled "
    "incorrectly (see the Open Applications topic in the help system).\r\n3. An error occurred in "
    "Quorvix.");
constexpr DWORD kSystemMessageCapacity = 2048;

// The system's text for a result, on one line: line breaks are dropped, not
// replaced, so the technical line stays a single line of the report.
WString SystemMessageOf(HRESULT result) {
  // Without this, a zero result would be looked up as well and give the system's text for success.
  if (result == 0) return WString();
  WCHAR buffer[kSystemMessageCapacity] = {};
  // Inserts are ignored because no arguments are passed to fill placeholders in a system message.
  // When the lookup fails the length is 0, which makes the text empty.
  DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                static_cast<DWORD>(result), 0, buffer, kSystemMessageCapacity, nullptr);
  WString text(buffer, std::min(length, kSystemMessageCapacity));
  std::erase_if(text, [](WCHAR c) { return c == u'\r' || c == u'\n'; });
  return text;
}

// The length comes from the BSTR itself, so embedded null characters are kept; a null BSTR counts
// as empty text.
WString TextOf(BSTR text) { return text ? WString(text, SysStringLen(text)) : WString(); }

}  // namespace

WString ComposeFailedCallDetails(HRESULT result, int location, const OLECHAR *member,
                                 const EXCEPINFO *exceptionInfo) {
  WString details = kPossibleReasons;
  details += OLESTR("\n\nTechnical information:\n");
  AppendDecimal(details, location);
  details += OLESTR(" 0x");
  // The cast keeps the bit pattern of a negative HRESULT: E_FAIL is appended as 80004005, not as a
  // negative number.
  AppendHex(details, static_cast<std::uint32_t>(result), 8);
  details += OLESTR(" (");
  details += SystemMessageOf(result);
  details += OLESTR(") ");
  if (member) details += member;

  // A caller may pass a record the callee never filled in; with all four of these fields zero or
  // null, nothing is added.
  if (exceptionInfo && (exceptionInfo->wCode || exceptionInfo->scode || exceptionInfo->bstrSource ||
                        exceptionInfo->bstrDescription)) {
    details += OLESTR("\n");
    details += TextOf(exceptionInfo->bstrSource);
    details += OLESTR(" ");
    AppendDecimal(details, exceptionInfo->wCode);
    details += OLESTR("\n");
    details += TextOf(exceptionInfo->bstrDescription);
  }
  return details;
}

}  // namespace qxOpenAppHook
