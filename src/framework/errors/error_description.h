// Failure records travel between the library and the application side as
// automation error objects whose description is "<kind word>\r\n<message>\r\n
// <details>".
#pragma once
#include <oaidl.h>

#include "framework/errors/invoke_exception.h"

namespace qxOpenAppHook {

[[nodiscard]] HRESULT EncodeErrorDescription(const CqxInvokeException &record, IErrorInfo **errorInfo);
// The encoded record as the thread's error object; answers result, or the
// failure of making or setting the object.
[[nodiscard]] HRESULT SetAsThreadError(const CqxInvokeException &record, HRESULT result);
CqxInvokeException DecodeErrorDescription(const qx::com::WString &description);

// The record carried by the thread's current error object (which reading
// clears). Without an error object the failed result itself is reported, as a
// bad-result failure at the given location.
CqxInvokeException DecodeThreadError(HRESULT failedResult, int location);

}  // namespace qxOpenAppHook
