// A click on a check box may submit a form or run a script that replaces the
// page: the reads of the new state then fail because the element is gone
// or the browser gave up calling into it. Such a failure means the click
// did its work.
#pragma once
#include "framework/errors/invoke_exception.h"

namespace qxOpenAppHook {

// True for a disconnected element, a member that is no longer there, and a
// call the browser cancelled after its invoke timeout.
bool ClickLeftThePage(const CqxBadHRInvokeException &failedRead);

}  // namespace qxOpenAppHook
