// The failures that item identifiers and item lists raise, all of kind 3.
#pragma once
#include "framework/errors/invoke_exception.h"

namespace qxOpenAppHook {

// A value that is neither an integer nor converts to text.
CqxInvokeException InvalidItemIdentifier();

// An index outside the items: "The combo box item 7 not found.".
CqxInvokeException IndexNotFound(qx::com::WStringView kindName, qx::com::WStringView index, LONG count);

// A caption that matches no item; listedItems is the list the search
// collected, shown when there are items at all.
CqxInvokeException CaptionNotFound(qx::com::WStringView kindName, qx::com::WStringView caption, LONG count,
                                   qx::com::WStringView listedItems);

// An item list that is none of an array, a script array or a text.
CqxInvokeException InvalidItemList();

}  // namespace qxOpenAppHook
