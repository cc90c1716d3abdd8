// The host's test log, when the host is in a state that has one.
#pragma once
#include "host_log.h"
#include "qxcom/com_ptr.h"

namespace qxOpenAppHook {

qx::com::ComPtr<IqxLog> FindTestLog();

}  // namespace qxOpenAppHook
