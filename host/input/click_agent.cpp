/*
 * Turns click, move and wheel calls into input for the delivery. Each of these calls is recorded
 * first, then Locate asks the provider for the window and works out the point, and only a point
 * that passes reaches the delivery. Failures on the way go through Fail, which words them
 * according to the error mode.
 */
#include "host/input/click_agent.h"

#include <string>

#include "host/com/error_info.h"
#include "qxcom/result.h"

namespace qx::host {
namespace {

// The error mode whose failures carry the whole record back to the caller.
constexpr LONG kRecordMode = 4;

// std::to_string yields only ASCII digits and a minus sign, so widening character by character is
// exact.
qx::com::WString Decimal(LONG value) {
  qx::com::WString text;
  for (char c : std::to_string(value)) text.push_back(static_cast<WCHAR>(c));
  return text;
}

}  // namespace

HostClickAgent::HostClickAgent(std::shared_ptr<CallRecorder> recorder,
                               std::shared_ptr<InputDelivery> delivery,
                               IqxWin32CtrlStdActionsWindow *provider)
    : RecordedObject(std::move(recorder), "ClickAgent"),
      delivery_(std::move(delivery)),
      provider_(provider) {}

// The first argument is the number the call gets in the record. It cannot be derived from the
// button: the middle click is 8 and the right click 9, while MouseButton puts right before middle.
HRESULT HostClickAgent::Click(LONG x, LONG y, LONG shift) {
  return ClickWith(7, MouseButton::kLeft, false, x, y, shift);
}
HRESULT HostClickAgent::ClickM(LONG x, LONG y, LONG shift) {
  return ClickWith(8, MouseButton::kMiddle, false, x, y, shift);
}
HRESULT HostClickAgent::ClickR(LONG x, LONG y, LONG shift) {
  return ClickWith(9, MouseButton::kRight, false, x, y, shift);
}
HRESULT HostClickAgent::DblClick(LONG x, LONG y, LONG shift) {
  return ClickWith(10, MouseButton::kLeft, true, x, y, shift);
}
HRESULT HostClickAgent::DblClickM(LONG x, LONG y, LONG shift) {
  return ClickWith(11, MouseButton::kMiddle, true, x, y, shift);
}
HRESULT HostClickAgent::DblClickR(LONG x, LONG y, LONG shift) {
  return ClickWith(12, MouseButton::kRight, true, x, y, shift);
}

// Recording comes before Locate, so a move that fails still shows in the record although nothing
// is delivered.
HRESULT HostClickAgent::MouseMove(LONG x, LONG y, LONG shift) {
  Record(17, x, y, shift);
  Target target{};
  QX_RETURN_IF_FAILED(Locate(x, y, target));
  delivery_->Hover({target.window, target.point, shift});
  return S_OK;
}

HRESULT HostClickAgent::MouseWheel(LONG x, LONG y, LONG delta, LONG shift) {
  Record(18, x, y, delta, shift);
  Target target{};
  QX_RETURN_IF_FAILED(Locate(x, y, target));
  delivery_->Wheel({target.window, target.point, delta, shift});
  return S_OK;
}

HRESULT HostClickAgent::ClickWith(int slot, MouseButton button, bool doubleClick, LONG x, LONG y,
                                  LONG shift) {
  Record(slot, x, y, shift);
  Target target{};
  QX_RETURN_IF_FAILED(Locate(x, y, target));
  delivery_->Click({target.window, target.point, button, doubleClick, shift});
  return S_OK;
}

// The target is complete only on S_OK. A refused point has already been written to it, so callers
// must return on failure without using it.
HRESULT HostClickAgent::Locate(LONG x, LONG y, Target &target) {
  if (!provider_) return Fail(OLESTR("The click agent has nothing to click."));
  target.window = provider_->GetActionWindow();
  RECT rect{};
  if (!provider_->GetActionRect(&rect)) return Fail(OLESTR("The rectangle to click is unknown."));
  // Both coordinates must be -1 to mean the centre; (-1, 5) is an ordinary offset, one pixel left
  // of the rectangle.
  const bool centre = x == -1 && y == -1;
  // For a rectangle from (10, 20) to (110, 50), the centre is (60, 35) and the offset (3, 4) gives
  // (13, 24).
  target.point = {centre ? rect.left + (rect.right - rect.left) / 2 : rect.left + x,
                  centre ? rect.top + (rect.bottom - rect.top) / 2 : rect.top + y};
  // The provider is asked about the final point, not the caller's offset, and the message below
  // names that same point.
  if (!provider_->IsPointAccessible(target.point.x, target.point.y)) {
    return Fail(qx::com::WString(OLESTR("The point (")) + Decimal(target.point.x) + OLESTR(", ") +
                Decimal(target.point.y) + OLESTR(") cannot be clicked."));
  }
  return S_OK;
}

// In any mode but kRecordMode the caller gets the bare message, without the "Error" line and the
// line breaks.
HRESULT HostClickAgent::Fail(qx::com::WStringView message) {
  if (errorMode_ != kRecordMode) return FailWithErrorInfo(message);
  return FailWithErrorInfo(qx::com::WString(OLESTR("Error\r\n")).append(message).append(OLESTR("\r\n")));
}

HRESULT HostClickAgent::get_ErrorMode(LONG *mode) {
  // Recorded ahead of the null test, so a call with a null pointer is in the record too.
  RecordAs("ClickAgentBase", 3);
  QX_RETURN_E_POINTER_IF_NULL(mode);
  *mode = errorMode_;
  return S_OK;
}

// Any value is accepted and returned by the getter; only kRecordMode changes how Fail reports.
HRESULT HostClickAgent::put_ErrorMode(LONG mode) {
  RecordAs("ClickAgentBase", 4, mode);
  errorMode_ = mode;
  return S_OK;
}

HRESULT HostClickAgent::get_LogActions(LONG *logActions) {
  RecordAs("ClickAgentBase", 5);
  QX_RETURN_E_POINTER_IF_NULL(logActions);
  *logActions = logActions_;
  return S_OK;
}

HRESULT HostClickAgent::put_LogActions(LONG logActions) {
  RecordAs("ClickAgentBase", 6, logActions);
  logActions_ = logActions;
  return S_OK;
}

}  // namespace qx::host
