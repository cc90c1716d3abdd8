// What the list box members report and log.
#pragma once
#include "framework/errors/invoke_exception.h"

namespace qxOpenAppHook {

CqxInvokeException NoMultipleSelection();
// The item already has the requested selection (a message, nothing done).
CqxInvokeException ListItemAlreadyInState(qx::com::WStringView caption, bool selected);
// The checks every concrete click makes before any input: the option is not
// disabled, and a point other than (-1, -1) lies inside the item.
void CheckListItemClick(qx::com::WStringView caption, bool disabled, LONG x, LONG y, LONG itemWidth,
                        LONG itemHeight);

// button 0 is "left", 1 "right".
qx::com::WString ListItemClickedText(qx::com::WStringView caption, bool doubleClick, int button);
qx::com::WString ListClickDetails(LONG shift);
qx::com::WString ListClickAtPointDetails(LONG x, LONG y, LONG shift);
qx::com::WString ListItemSelectedText(qx::com::WStringView caption, bool selected);
qx::com::WString AllListItemsSelectedText(bool selected);
qx::com::WString SelectionChangedText();
// selectedItems: each selected item's text after a line break.
qx::com::WString SelectionChangedDetails(qx::com::WStringView selectedItems);

}  // namespace qxOpenAppHook
