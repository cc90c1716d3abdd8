// The one place a caught failure record becomes a dispatch member's result,
// according to the test object's error mode:
//   0 ignore; 1 errors as error objects, messages and warnings to the log;
//   2 everything to the log; 3 errors as error objects, the rest ignored;
//   4 rethrow (auxiliary objects used by other test objects).
#pragma once
#include <unknwn.h>

#include "framework/errors/invoke_exception.h"

namespace qxOpenAppHook {

// Tells the host that the failure is already in the thread's error object.
constexpr HRESULT kErrorAlreadyReported = static_cast<HRESULT>(0x847CEED2);

// testedObject is the object's IqxControlSyntax (may be null, which answers
// E_INVALIDARG as an object without an error mode does).
[[nodiscard]] HRESULT ReportInvokeError(const CqxInvokeException &record, IUnknown *testedObject);

}  // namespace qxOpenAppHook
