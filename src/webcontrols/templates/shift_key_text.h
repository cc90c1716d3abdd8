// The words a log entry's details use for the shift keys of a click.
#pragma once
#include <windows.h>

#include "qxcom/wstring.h"

namespace qxOpenAppHook {

// The host's shift-key values, summed for a click.
enum TShiftKey : LONG { skNoShift = 0, skShift = 0x2000, skCtrl = 0x4000, skAlt = 0x8000 };

// "the Shift + Control", or "no" without shift keys. A value whose top 16
// bits are all ones carries the keys in its low bits, inverted: bit 0 clear
// is Shift, bit 1 Alt, bit 2 Control.
qx::com::WString ShiftKeyText(LONG shift);

}  // namespace qxOpenAppHook
