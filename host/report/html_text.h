// Text into HTML: escaped, and a log entry's HTML reduced to formatting tags
// without attributes, so the report shows it as written but nothing in it
// can act.
#pragma once
#include <string>
#include <string_view>

namespace qx::host::report {

std::string EscapeHtml(std::string_view text);
// Keeps b, i, u, em, strong, br, p, div, span, code, pre, ul, ol, li, table,
// tr, td and th (without attributes); every other tag, comment or stray
// angle bracket is shown as text.
std::string ReduceHtml(std::string_view html);

}  // namespace qx::host::report
