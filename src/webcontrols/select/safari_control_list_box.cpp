/*
 * Answers the Safari type as the owner type of the list box.
 */
#include "webcontrols/select/safari_control_list_box.h"

#include "qxidentifiers.h"

namespace qxOpenAppHook {

GUID CqxSafariControlListBox::GetOwnerTypeId() { return qx::contract::kSafariType; }

}  // namespace qxOpenAppHook
