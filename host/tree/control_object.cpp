/*
 * Records each call, keeps the clicks in order and answers the two settings as last stored.
 */
#include "host/tree/control_object.h"

#include "host/com/error_info.h"
#include "qxcom/result.h"

namespace qx::host {

HRESULT ControlObject::Click(LONG x, LONG y, LONG shift) {
  Record(7, x, y, shift);
  // Stored before the outcome is decided, so a failing click is kept too, with the logging switch
  // as it stood at that moment.
  clicks_.push_back({x, y, shift, logActions_});
  return failure_ ? FailWithErrorInfo(*failure_) : S_OK;
}

HRESULT ControlObject::get_ErrorMode(LONG *mode) {
  RecordAs("ControlBase", 3);
  QX_RETURN_E_POINTER_IF_NULL(mode);
  *mode = errorMode_;
  return S_OK;
}

HRESULT ControlObject::put_ErrorMode(LONG mode) {
  RecordAs("ControlBase", 4, mode);
  // Any value is accepted, and nothing in this class acts on it.
  errorMode_ = mode;
  return S_OK;
}

HRESULT ControlObject::get_LogActions(LONG *logActions) {
  RecordAs("ControlBase", 5);
  QX_RETURN_E_POINTER_IF_NULL(logActions);
  *logActions = logActions_;
  return S_OK;
}

HRESULT ControlObject::put_LogActions(LONG logActions) {
  RecordAs("ControlBase", 6, logActions);
  logActions_ = logActions;
  return S_OK;
}

}  // namespace qx::host
