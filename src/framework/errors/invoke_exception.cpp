/*
 * Constructs the failure records; a bad-result record is an ordinary error record whose details
 * are composed from the failed call.
 */
#include "framework/errors/invoke_exception.h"

#include <utility>

#include "framework/errors/failed_call_details.h"

namespace qxOpenAppHook {

CqxInvokeException::CqxInvokeException(qx::com::WString message, qx::com::WString details, LONG kind)
    : message_(std::move(message)), details_(std::move(details)), kind_(kind) {}

// The details are composed during construction, so the member name and exception record need not
// outlive this call.
CqxBadHRInvokeException::CqxBadHRInvokeException(HRESULT result, int location, const OLECHAR *member,
                                                 const EXCEPINFO *exceptionInfo)
    : CqxInvokeException(OLESTR("An error occurred."),
                         ComposeFailedCallDetails(result, location, member, exceptionInfo), ekError),
      result_(result) {}

}  // namespace qxOpenAppHook
