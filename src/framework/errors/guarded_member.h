// The body of a test object's interface member: a failure record thrown
// inside ends in ReportInvokeError, which decides the member's result. No
// other C++ exception may cross the COM boundary either.
#pragma once
#include <new>

#include "framework/errors/report_invoke_error.h"

namespace qxOpenAppHook {

// body() answers the member's result on success; testedObject is the
// object's IqxControlSyntax.
template <typename Body>
[[nodiscard]] HRESULT GuardedMember(IUnknown *testedObject, Body &&body) {
  try {
    return body();
  } catch (const CqxInvokeException &failure) {
    return ReportInvokeError(failure, testedObject);
  } catch (const std::bad_alloc &) {
    return E_OUTOFMEMORY;
  }
}

}  // namespace qxOpenAppHook
