/*
 * Writes a text to an edit element's "value", cut first when the element's maximum length is
 * shorter. The cut text is stored before the warning is thrown, so whoever catches the warning
 * finds the element already changed.
 */
#include "webcontrols/textbox/element_text.h"

#include "framework/errors/invoke_exception.h"
#include "framework/text/number_text.h"

namespace qxOpenAppHook {
namespace {

using qx::com::WString;

CqxInvokeException TextTruncated(DWORD maxLength, const WString &text, const WString &truncated) {
  WString details(OLESTR("The editor cannot contain more than "));
  AppendDecimal(details, maxLength);
  details.append(OLESTR(" symbols.\nThe text '"))
      .append(text)
      .append(OLESTR("' has been truncated to '"))
      .append(truncated)
      .append(OLESTR("'."));
  return CqxInvokeException(
      OLESTR("The text specified in the edit box has been truncated, since it was too long."), details,
      ekWarning);
}

}  // namespace

void StoreElementText(const CqxDispDriver &element, const WString &text) {
  constexpr const OLECHAR *kValue = OLESTR("value");
  // Read as unsigned: the -1 that browsers report for no maximum exceeds any text.
  const DWORD maxLength = static_cast<DWORD>(element.GetInt(OLESTR("maxLength")));
  // With a maximum of 5, "abcdefg" is stored as "abcde" and reported, while a text of exactly 5
  // units is stored whole without a warning.
  if (maxLength != 0 && maxLength < text.size()) {
    const WString truncated = text.substr(0, maxLength);
    element.PutString(kValue, truncated);
    throw TextTruncated(maxLength, text, truncated);
  }
  element.PutString(kValue, text);
}

}  // namespace qxOpenAppHook
