/*
 * Maps a caught record to a result by the tested object's error mode, sending it to the log, to
 * the thread's error object, back to the caller as an exception, or nowhere. Both the mode and the
 * log's syntax object are queried from the same tested object.
 */
#include "framework/errors/report_invoke_error.h"

#include "framework/errors/error_description.h"
#include "framework/log/write_log_entry.h"
#include "qxcom/com_ptr.h"
#include "qxcontract.h"
#include "qxcom/result.h"
#include "qxcom/query.h"

namespace qxOpenAppHook {
namespace {

using qx::com::ComPtr;

HRESULT Log(const CqxInvokeException &record, IUnknown *testedObject) {
  ComPtr<IqxControlSyntax> syntax = qx::com::TryQuery<IqxControlSyntax>(testedObject);
  return WriteLogEntry(syntax.Get(), record.Kind(), record.Message(), record.Details());
}

}  // namespace

HRESULT ReportInvokeError(const CqxInvokeException &record, IUnknown *testedObject) {
  ComPtr<IqxCtrlBase> control = qx::com::TryQuery<IqxCtrlBase>(testedObject);
  LONG mode = 0;
  if (!control || FAILED(control->get_ErrorMode(&mode))) return E_INVALIDARG;
  const bool error = record.Kind() == ekError;
  switch (mode) {
    case emIgnore:
      return S_OK;
    case emErrorObjectOrLog:
      return error ? SetAsThreadError(record, kErrorAlreadyReported) : Log(record, testedObject);
    case emLog:
      return Log(record, testedObject);
    case emErrorObject:
      // Messages and warnings answer S_OK here, so in this mode they leave no trace.
      return error ? SetAsThreadError(record, E_FAIL) : S_OK;
    case emRethrow:
      // Throws a copy of the base type: message, details and kind survive, but a bad-result record
      // loses its separate result.
      throw CqxInvokeException(record);
    default:
      return E_UNEXPECTED;
  }
}

}  // namespace qxOpenAppHook
