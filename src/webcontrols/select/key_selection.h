// Choosing an option of an open SELECT list by the keyboard.
#pragma once
#include "framework/driver/disp_driver.h"

namespace qxOpenAppHook {

// Where a failed key press is reported: the keyboard object could not be
// had, or it refused the keys.
struct KeyPressLocations {
  int keyboard;
  int send;
};

// Sends the key text through the host's keyboard object; failures are
// failed host calls.
void PressKeys(const OLECHAR *keys, KeyPressLocations locations);

// Puts the element's selection next to index and lets the browser move it,
// and the highlight of the open list, onto index by "[Down]" (or, for the
// first item, by "[Up]").
void SelectOptionByKey(const CqxDispDriver &element, LONG index, KeyPressLocations locations);

}  // namespace qxOpenAppHook
