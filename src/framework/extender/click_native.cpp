// ClickNative: the host's own single left click on the control, with the
// control's action entries silenced (the caller logs the action itself).
#include "framework/errors/error_description.h"
#include "framework/extender/ctrl_extender.h"
#include "framework/extender/log_actions_suspension.h"
#include "qxidentifiers.h"
#include "qxcom/query.h"

namespace qxOpenAppHook {
namespace {

using qx::com::ComPtr;

enum : int { kLocationNoMouseActions = 2321, kLocationClick = 2322 };

ComPtr<IqxMouseActions> MouseActionsOfExtension(IqxNode *node, REFGUID extension) {
  ComPtr<IUnknown> control;
  if (!node || FAILED(node->GetExtension(extension, control.ReleaseAndGetAddressOf()))) return nullptr;
  return control.Query<IqxMouseActions>();
}

ComPtr<IqxMouseActions> FindMouseActions(IUnknown *nodeObject) {
  ComPtr<IqxNode> node = qx::com::TryQuery<IqxNode>(nodeObject);
  // The node's control extensions, in this order, then the node itself.
  if (auto mouse = MouseActionsOfExtension(node.Get(), __uuidof(IqxNodeControl))) return mouse;
  if (auto mouse = MouseActionsOfExtension(node.Get(), qx::contract::kSecondaryControlExtension))
    return mouse;
  return qx::com::TryQuery<IqxMouseActions>(nodeObject);
}

}  // namespace

void CqxOpenAppCtrlExtender::ClickNative(IUnknown *nodeObject) {
  ComPtr<IqxMouseActions> mouse = FindMouseActions(nodeObject);
  // Nothing can click this control: a failure, not a silent no-op, so the
  // action is not logged as done.
  if (!mouse) throw CqxBadHRInvokeException(E_NOINTERFACE, kLocationNoMouseActions);
  constexpr LONG kDefaultPoint = -1;
  constexpr LONG kNoShiftKeys = 0;
  HRESULT hr;
  {
    LogActionsSuspension quiet(mouse.Get());
    hr = mouse->Click(kDefaultPoint, kDefaultPoint, kNoShiftKeys);
  }
  if (FAILED(hr)) throw DecodeThreadError(hr, kLocationClick);
}

}  // namespace qxOpenAppHook
