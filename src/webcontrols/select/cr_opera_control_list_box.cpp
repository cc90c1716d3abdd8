/*
 * Reports the Opera type as owner; all other behaviour is inherited.
 */
#include "webcontrols/select/cr_opera_control_list_box.h"

#include "qxidentifiers.h"

namespace qxOpenAppHook {

GUID CqxCrOperaControlListBox::GetOwnerTypeId() { return qx::contract::kOperaType; }

}  // namespace qxOpenAppHook
