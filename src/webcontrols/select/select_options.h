// The options of a SELECT element, read through the element's dispatch
// object.
#pragma once
#include "framework/driver/disp_driver.h"

namespace qxOpenAppHook {

// "item"(index) of the element's "options", the index as a 32-bit integer.
CqxDispDriver OptionOf(const CqxDispDriver &element, LONG index);
qx::com::WString OptionTextOf(const CqxDispDriver &element, LONG index);
// "length" of "options".
LONG OptionCountOf(const CqxDispDriver &element);
// "selectedIndex" of "options"; -1 when nothing is selected.
LONG SelectedOptionIndexOf(const CqxDispDriver &element);

}  // namespace qxOpenAppHook
