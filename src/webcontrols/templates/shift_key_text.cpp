/*
 * Decodes a click's shift value into three flags, under either of two encodings, and joins the
 * words of the flags that are set.
 */
#include "webcontrols/templates/shift_key_text.h"

namespace qxOpenAppHook {

qx::com::WString ShiftKeyText(LONG shift) {
  const auto bits = static_cast<DWORD>(shift);
  const bool inverted = (bits & 0xFFFF0000u) == 0xFFFF0000u;
  // With the inverted encoding, 0xFFFFFFFA has bits 0 and 2 clear and gives "the Shift + Control",
  // while 0xFFFFFFFF gives "no".
  const bool withShift = inverted ? !(bits & 0x1) : (bits & skShift) != 0;
  const bool withAlt = inverted ? !(bits & 0x2) : (bits & skAlt) != 0;
  const bool withControl = inverted ? !(bits & 0x4) : (bits & skCtrl) != 0;
  qx::com::WString words;
  for (const auto &[present, word] :
       {std::pair{withShift, OLESTR("Shift")}, std::pair{withAlt, OLESTR("Alt")},
        std::pair{withControl, OLESTR("Control")}}) {
    if (!present) continue;
    words.append(words.empty() ? OLESTR("the ") : OLESTR(" + ")).append(word);
  }
  return words.empty() ? qx::com::WString(OLESTR("no")) : words;
}

}  // namespace qxOpenAppHook
