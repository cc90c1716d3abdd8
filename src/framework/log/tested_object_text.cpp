/*
 * Extends the caller's text in place, with line breaks that suit HTML or plain text.
 */
#include "framework/log/tested_object_text.h"

namespace qxOpenAppHook {

void AppendTestedObject(qx::com::WString &additionalText, bool html, const qx::com::WString &ownSyntax,
                        const qx::com::WString &fullSyntax) {
  if (ownSyntax.empty() && fullSyntax.empty()) return;
  const OLECHAR *lineBreak = html ? OLESTR("<br />") : OLESTR("\r\n");
  // Two breaks leave a blank line after existing text; an empty text starts directly with the
  // heading.
  if (!additionalText.empty()) additionalText.append(lineBreak).append(lineBreak);
  additionalText.append(OLESTR("Tested object:")).append(lineBreak);
  // Without an own syntax the full one takes its place, without parentheses.
  if (ownSyntax.empty()) {
    additionalText.append(fullSyntax);
    return;
  }
  additionalText.append(ownSyntax);
  if (!fullSyntax.empty())
    additionalText.append(lineBreak).append(OLESTR("(")).append(fullSyntax).append(OLESTR(")"));
}

}  // namespace qxOpenAppHook
