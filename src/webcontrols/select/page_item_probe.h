// Where an option of a list box lies, found by asking the page which element
// is at a point: a visible option gives the height of the options, the
// visible range tells whether the item is in view (scrolling the list when
// allowed), and the item's own pixels give its rectangle.
#pragma once
#include <windows.h>

#include "framework/driver/disp_driver.h"

namespace qxOpenAppHook {

// Relative to the element's top-left corner; right and bottom are the first
// pixels outside the item, as in the rectangle the capture gives. Fails with
// "The list box item %s is invisible." when the item cannot be seen.
RECT ProbeItemRect(const CqxDispDriver &element, LONG index, const qx::com::WString &caption,
                   bool allowScroll);

}  // namespace qxOpenAppHook
