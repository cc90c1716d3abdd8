/*
 * Supplies the click that the base's ClickButton() runs between preparing and logging the action.
 */
#include "webcontrols/buttons/web_control_button.h"

#include "webcontrols/buttons/element_click.h"

namespace qxOpenAppHook {

void CqxWebControlButton::Click() { ClickElement(*this); }

}  // namespace qxOpenAppHook
