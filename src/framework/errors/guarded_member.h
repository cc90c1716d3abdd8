// The body of a test object's interface member: a failure record thrown
// inside ends in ReportInvokeError, which decides the member's result. No
// C++ exception may cross the COM boundary: a record that the error mode
// rethrows (mode 4) leaves as the thread's error object and E_FAIL, which a
// caller inside the library turns back into the record; anything else
// unexpected becomes E_UNEXPECTED with an error object that says what it was.
#pragma once
#include <exception>
#include <new>

#include "framework/errors/report_invoke_error.h"

namespace qxOpenAppHook {

// The outermost end of a failure record: ReportInvokeError's result, or the
// record as the thread's error object and E_FAIL where the mode rethrows it.
HRESULT EndFailureAtBoundary(const CqxInvokeException &failure, IUnknown *testedObject) noexcept;
// An exception nobody expected: E_UNEXPECTED, with its description as the
// thread's error object.
HRESULT EndUnexpectedAtBoundary(const std::exception *unexpected) noexcept;

// body() answers the member's result on success; testedObject is the
// object's IqxControlSyntax.
template <typename Body>
[[nodiscard]] HRESULT GuardedMember(IUnknown *testedObject, Body &&body) noexcept {
  try {
    return body();
  } catch (const CqxInvokeException &failure) {
    return EndFailureAtBoundary(failure, testedObject);
  } catch (const std::bad_alloc &) {
    return E_OUTOFMEMORY;
  } catch (const std::exception &unexpected) {
    return EndUnexpectedAtBoundary(&unexpected);
  } catch (...) {
    return EndUnexpectedAtBoundary(nullptr);
  }
}

}  // namespace qxOpenAppHook
