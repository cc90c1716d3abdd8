/*
 * Turns an option table into one text with a line for each row it keeps. Both list functions check
 * that the value is an array of variants, read its cells through the converting helpers and join
 * the lines. A value that is no table gives no result, while a table without a kept row gives an
 * empty text.
 */
#include "plugins/hookloading/option_texts.h"

#include <oleauto.h>

#include <vector>

#include "entry/services/option_reader.h"
#include "plugins/hookloading/text_compare.h"
#include "qxcom/variant.h"

namespace qxOpenApps {
namespace {

using qx::com::Variant;
using qx::com::WString;

bool IsTable(const VARIANT &value) { return value.vt == (VT_ARRAY | VT_VARIANT) && value.parray; }

// A cell that does not convert reads as the empty text or false.
WString CellText(const VARIANT &table, LONG row, LONG column) {
  const Variant cell = OptionTableCell(table, row, column);
  Variant text;
  if (FAILED(VariantChangeType(text.Out(), &cell, 0, VT_BSTR)) || !text.bstrVal) return WString();
  return WString(text.bstrVal, SysStringLen(text.bstrVal));
}

bool CellFlag(const VARIANT &table, LONG row, LONG column) {
  const Variant cell = OptionTableCell(table, row, column);
  Variant flag;
  return SUCCEEDED(VariantChangeType(flag.Out(), &cell, 0, VT_BOOL)) && flag.boolVal != VARIANT_FALSE;
}

WString JoinLines(const std::vector<WString> &lines) {
  WString text;
  for (size_t i = 0; i < lines.size(); ++i) {
    // The break goes between lines and not after the last: "a" and "b" give "a\nb".
    if (i) text += OLESTR('\n');
    text += lines[i];
  }
  return text;
}

}  // namespace

std::optional<WString> TextListOf(const VARIANT &table) {
  if (!IsTable(table)) return std::nullopt;
  std::vector<WString> lines;
  for (LONG row = 0, rows = OptionTableRowCount(table); row < rows; ++row) {
    WString text = CellText(table, row, 0);
    if (!text.empty()) lines.push_back(std::move(text));
  }
  return JoinLines(lines);
}

std::optional<WString> PatternListOf(const VARIANT &table) {
  if (!IsTable(table)) return std::nullopt;
  std::vector<WString> lines;
  for (LONG row = 0, rows = OptionTableRowCount(table); row < rows; ++row) {
    // A set flag in column 2 or a clear one in column 3 drops the row. Since an unreadable flag
    // counts as false, it drops the row in column 3 but not in column 2.
    if (CellFlag(table, row, 2) || !CellFlag(table, row, 3)) continue;
    WString line =
        EqualIgnoringCase(CellText(table, row, 5), OLESTR("RegExp")) ? OLESTR("regexp:") : OLESTR("normal:");
    // With "RegExp", "a.*" and "b" in columns 5 to 7 the line is "regexp:a.*", a tab and "b".
    line += CellText(table, row, 6) + OLESTR('\t') + CellText(table, row, 7);
    lines.push_back(std::move(line));
  }
  return JoinLines(lines);
}

}  // namespace qxOpenApps
