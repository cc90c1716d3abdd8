// How a recorded statement names an item of a select it chooses: by the
// library's own rule for recorded identifiers, its caption unless playback
// would take that caption for another item (or for none), else its index.
#pragma once
#include <oaidl.h>

#include <vector>

#include "qxcom/variant.h"
#include "qxcom/wstring.h"

namespace qx::host {

// The caption as text, or the index as an integer, of the item at `index`
// among `texts`.
qx::com::Variant RecordedItemIdentifier(const std::vector<qx::com::WString> &texts, LONG index);
// The same as one piece of an item list cut at `separator`: the caption, or
// the index in bracket form "[2]" where the caption would not read back as
// one piece naming the item.
qx::com::WString RecordedListPiece(const std::vector<qx::com::WString> &texts, LONG index,
                                   qx::com::WStringView separator);

}  // namespace qx::host
