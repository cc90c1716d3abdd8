// One entry of the host's test log, naming the tested object. Without a log
// (the host is not running a test) a message is shown instead, an error
// becomes the thread's error object, and warnings and actions are dropped.
#pragma once
#include "framework/errors/invoke_exception.h"
#include "qxcontrolbase.h"

namespace qxOpenAppHook {

// The tested object may be null.
[[nodiscard]] HRESULT WriteLogEntry(IqxControlSyntax *testedObject, LONG kind, const qx::com::WString &message,
                      const qx::com::WString &additionalText);

}  // namespace qxOpenAppHook
