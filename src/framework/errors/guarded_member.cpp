/*
 * Turns exceptions caught at the COM boundary into HRESULTs, leaving a description in the thread's
 * error object where one can be made. Both end functions are noexcept, so each handles exceptions
 * raised by its own reporting work too.
 */
#include "framework/errors/guarded_member.h"

#include "framework/errors/error_description.h"

namespace qxOpenAppHook {
namespace {

// Encoding allocates strings and may throw, even while a catch block is already handling another
// failure; such an exception ends here as E_OUTOFMEMORY.
HRESULT SetThreadError(const CqxInvokeException &record, HRESULT result) noexcept {
  try {
    return SetAsThreadError(record, result);
  } catch (...) {
    return E_OUTOFMEMORY;
  }
}

qx::com::WString WideText(const char *text) {
  qx::com::WString wide;
  // what() texts of the standard library are ASCII; other bytes show as '?'.
  for (; *text; ++text)
    wide.push_back(static_cast<unsigned char>(*text) < 0x80 ? static_cast<WCHAR>(*text) : u'?');
  return wide;
}

}  // namespace

HRESULT EndFailureAtBoundary(const CqxInvokeException &failure, IUnknown *testedObject) noexcept {
  try {
    return ReportInvokeError(failure, testedObject);
  } catch (const CqxInvokeException &rethrown) {
    // Reached when the error mode rethrows the record. E_FAIL together with the error object lets
    // DecodeThreadError rebuild it in the caller.
    return SetThreadError(rethrown, E_FAIL);
  } catch (const std::bad_alloc &) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_UNEXPECTED;
  }
}

HRESULT EndUnexpectedAtBoundary(const std::exception *unexpected) noexcept {
  try {
    qx::com::WString details =
        OLESTR("An exception of an unexpected kind reached the boundary of a test object");
    if (unexpected) details.append(OLESTR(": ")).append(WideText(unexpected->what()));
    details.push_back(u'.');
    const CqxInvokeException record(OLESTR("An unexpected error occurred."), details, ekError);
    const HRESULT hr = SetThreadError(record, E_UNEXPECTED);
    return FAILED(hr) ? hr : E_UNEXPECTED;
  } catch (...) {
    return E_UNEXPECTED;
  }
}

}  // namespace qxOpenAppHook
