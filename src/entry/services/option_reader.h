// Host options by GUID: through the host's option reader service, or failing
// that its options service. A table option reads as an array of rows, each an
// array of cell values; the helpers below read it back.
#pragma once
#include <oaidl.h>

#include "qxcom/variant.h"

namespace qxOpenApps {

// An empty value when the option cannot be read.
qx::com::Variant ReadHostOption(IUnknown *root, REFGUID option);

// Row count of a table value, 0 for anything else.
LONG OptionTableRowCount(const VARIANT &table);
// A copy of a cell of a table value; empty outside the table.
qx::com::Variant OptionTableCell(const VARIANT &table, LONG row, LONG column);

}  // namespace qxOpenApps
