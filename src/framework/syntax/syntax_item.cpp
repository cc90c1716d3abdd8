/*
 * Keeps the two settings and routes both syntax getters through the virtual GetSyntax, so derived
 * classes decide what the forms are; LogAction passes the object itself along, and the log entry
 * comes back through those getters to name it.
 */
#include "framework/syntax/syntax_item.h"

#include "framework/log/write_log_entry.h"
#include "qxcom/result.h"

namespace qxOpenAppHook {

HRESULT CqxSyntaxItem::get_ErrorMode(LONG *mode) {
  QX_RETURN_E_POINTER_IF_NULL(mode);
  *mode = errorMode_;
  return S_OK;
}

HRESULT CqxSyntaxItem::put_ErrorMode(LONG mode) {
  errorMode_ = mode;
  return S_OK;
}

HRESULT CqxSyntaxItem::get_LogActions(LONG *logActions) {
  QX_RETURN_E_POINTER_IF_NULL(logActions);
  *logActions = logActions_;
  return S_OK;
}

HRESULT CqxSyntaxItem::put_LogActions(LONG logActions) {
  logActions_ = logActions;
  return S_OK;
}

HRESULT CqxSyntaxItem::GetFullSyntax(IUnknown **syntax) {
  QX_RETURN_E_POINTER_IF_NULL(syntax);
  return GetSyntax(sfFull).CopyTo(syntax);
}

HRESULT CqxSyntaxItem::GetOwnSyntax(IUnknown **syntax) {
  QX_RETURN_E_POINTER_IF_NULL(syntax);
  return GetSyntax(sfOwn).CopyTo(syntax);
}

void CqxSyntaxItem::LogAction(const qx::com::WString &text, const qx::com::WString &additionalText) {
  // Only exactly 1 logs; the setter takes any value, so 2 is as silent as 0. A failed entry does
  // not reach the caller.
  if (logActions_ == 1) (void)WriteLogEntry(this, ekAction, text, additionalText);
}

}  // namespace qxOpenAppHook
