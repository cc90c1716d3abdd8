/*
 * Builds the failure for an option that cannot be brought into view, setting its caption into a
 * fixed message and marking it ekError.
 */
#include "webcontrols/presto/presto_failures.h"

namespace qxOpenAppHook {

CqxInvokeException ListItemOutOfView(qx::com::WStringView caption) {
  return CqxInvokeException(qx::com::WString(OLESTR("Unable to get the bounds of the list box item "))
                                .append(caption)
                                .append(OLESTR(", because it is not currently visible in the list box.")),
                            qx::com::WString(), ekError);
}

}  // namespace qxOpenAppHook
