/*
 * Supplies the state and the click; the base calls IsChecked() before the click and again while
 * waiting after it, so it reads the element each time.
 */
#include "webcontrols/buttons/web_control_radio_button.h"

#include "webcontrols/buttons/element_click.h"

namespace qxOpenAppHook {

bool CqxWebControlRadioButton::IsChecked() { return GetNativeDriver().GetBool(OLESTR("checked")); }

void CqxWebControlRadioButton::Click() { ClickElement(*this); }

}  // namespace qxOpenAppHook
