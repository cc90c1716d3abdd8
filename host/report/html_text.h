// Text into HTML: escaped, and a log entry's HTML reduced to formatting tags
// without attributes, so the report shows it as written but nothing in it
// can act.
#pragma once
#include <string>
#include <string_view>

namespace qx::host::report {

std::string EscapeHtml(std::string_view text);
// Control characters other than tab and line break, which would move a
// terminal's cursor or have no place in XML, as \xNN; a NUL among them, so
// that it cuts nothing. A carriage return before a line break is dropped.
std::string EscapeControlCharacters(std::string_view text);
// Keeps b, i, u, em, strong, br, p, div, span, code, pre, ul, ol, li, table,
// tr, td and th (without attributes), balanced: an element left open is
// closed at the end, a close tag of no open element is text, and so is a
// row outside a table, a cell outside a row, an item outside a list. Every
// other tag, comment or stray angle bracket is shown as text too.
std::string ReduceHtml(std::string_view html);

}  // namespace qx::host::report
