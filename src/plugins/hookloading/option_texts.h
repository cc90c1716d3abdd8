// The two table options forwarded as one text each.
#pragma once
#include <oaidl.h>

#include <optional>

#include "qxcom/wstring.h"

namespace qxOpenApps {

// The non-empty texts of column 0, in row order, one line feed between
// them; none for a value that is no table.
std::optional<qx::com::WString> TextListOf(const VARIANT &table);

// One line per used row (column 3 true, column 2 false): "regexp:" when
// column 5 is "RegExp" (any case), else "normal:", then column 6, a tab and
// column 7; one line feed between lines. None for a value that is no table.
std::optional<qx::com::WString> PatternListOf(const VARIANT &table);

}  // namespace qxOpenApps
