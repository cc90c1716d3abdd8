#include <gtest/gtest.h>

#include "qxcom/wstring.h"
#include "webcontrols/templates/shift_key_text.h"

namespace qxOpenAppHook {
namespace {

TEST(ShiftKeyText, NamesTheKeysInOrderShiftAltControl) {
  const struct {
    LONG shift;
    const OLECHAR *words;
  } cases[] = {
      {skNoShift, OLESTR("no")},
      {skShift, OLESTR("the Shift")},
      {skShift + skCtrl, OLESTR("the Shift + Control")},
      {skCtrl + skAlt, OLESTR("the Alt + Control")},
      {skShift + skCtrl + skAlt, OLESTR("the Shift + Alt + Control")},
      {0x1, OLESTR("no")},  // low bits count only in the inverted form
      // Top 16 bits all ones: the low bits, inverted.
      {-2, OLESTR("the Shift")},
      {-1, OLESTR("no")},
      {-8, OLESTR("the Shift + Alt + Control")},
      {-5, OLESTR("the Control")},
      {static_cast<LONG>(0xFFFF2000), OLESTR("the Shift + Alt + Control")},
      {static_cast<LONG>(0xFFFE0000), OLESTR("no")},  // not all ones: the ordinary bits, none set
  };
  for (const auto &c : cases) {
    EXPECT_EQ(ShiftKeyText(c.shift), c.words) << std::hex << c.shift;
  }
}

}  // namespace
}  // namespace qxOpenAppHook
