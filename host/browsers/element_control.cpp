/*
 * Carries out clicks on a page element by passing them to a newly made click agent, and answers
 * that agent's questions about window and rectangle. The element's place is asked for anew each
 * time, so a moved element is followed and a vanished page is noticed. The error and logging modes
 * are merely stored here until Click copies them to an agent.
 */
#include "host/browsers/element_control.h"

#include "host/com/error_info.h"
#include "qxcom/result.h"

namespace qx::host::browsers {

ElementControl::ElementControl(std::shared_ptr<CallRecorder> recorder, std::string nodeName,
                               InputService &input, const GUID &nodeKey, HWND view, ElementPlace place)
    : RecordedObject(std::move(recorder), "Control", std::move(nodeName)),
      input_(input),
      nodeKey_(nodeKey),
      view_(view),
      place_(std::move(place)) {}

HRESULT ElementControl::Click(LONG x, LONG y, LONG shift) {
  Record(7, x, y, shift);
  // Checked before an agent is made, so a click on a page that is gone fails without reaching the
  // input service.
  if (!place_()) return RPC_E_DISCONNECTED;
  qx::com::ComPtr<IqxClickAgent> agent;
  QX_RETURN_IF_FAILED(input_.CreateClickAgent(nodeKey_, this, agent.ReleaseAndGetAddressOf()));
  // An agent without IqxCtrlBase still clicks, just without the two modes; one that refuses a mode
  // ends the call before the click.
  if (auto base = agent.Query<IqxCtrlBase>()) {
    QX_RETURN_IF_FAILED(base->put_ErrorMode(errorMode_));
    QX_RETURN_IF_FAILED(base->put_LogActions(logActions_));
  }
  return agent->Click(x, y, shift);
}

VARIANT_BOOL ElementControl::GetActionRect(RECT *rect) {
  const auto place = place_();
  // On failure the caller's rectangle is left untouched.
  if (!rect || !place) return VARIANT_FALSE;
  *rect = {place->left, place->top, place->right, place->bottom};
  return VARIANT_TRUE;
}

// Any point of the page view; what shows there is the page's affair.
VARIANT_BOOL ElementControl::IsPointAccessible(LONG x, LONG y) {
  RECT view{};
  if (!GetWindowRect(view_, &view)) return VARIANT_FALSE;
  // The window rectangle is in screen coordinates, so only its size is used. The far edges are
  // excluded: a view 800 wide accepts x from 0 to 799.
  return x >= 0 && y >= 0 && x < view.right - view.left && y < view.bottom - view.top ? VARIANT_TRUE
                                                                                      : VARIANT_FALSE;
}

HRESULT ElementControl::get_ErrorMode(LONG *mode) {
  // Recorded ahead of the null check, so that a call failing with E_POINTER is in the record too.
  RecordAs("ControlBase", 3);
  QX_RETURN_E_POINTER_IF_NULL(mode);
  *mode = errorMode_;
  return S_OK;
}

HRESULT ElementControl::put_ErrorMode(LONG mode) {
  RecordAs("ControlBase", 4, mode);
  errorMode_ = mode;
  return S_OK;
}

HRESULT ElementControl::get_LogActions(LONG *logActions) {
  RecordAs("ControlBase", 5);
  QX_RETURN_E_POINTER_IF_NULL(logActions);
  *logActions = logActions_;
  return S_OK;
}

HRESULT ElementControl::put_LogActions(LONG logActions) {
  RecordAs("ControlBase", 6, logActions);
  logActions_ = logActions;
  return S_OK;
}

}  // namespace qx::host::browsers
