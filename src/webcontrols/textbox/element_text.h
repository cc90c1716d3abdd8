// The text of an edit element, cut to its "maxLength".
#pragma once
#include "framework/driver/disp_driver.h"

namespace qxOpenAppHook {

// Sets "value" to the text. A maximum length (in UTF-16 code units, read as
// unsigned, 0 for none) shorter than the text stores the text's beginning
// and then throws a warning that names both texts.
void StoreElementText(const CqxDispDriver &element, const qx::com::WString &text);

}  // namespace qxOpenAppHook
