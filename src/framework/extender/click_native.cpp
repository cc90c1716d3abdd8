// ClickNative: the host's own single left click on the control, with the
// control's action entries silenced (the caller logs the action itself).
#include "framework/errors/error_description.h"
#include "framework/extender/ctrl_extender.h"
#include "framework/extender/log_actions_suspension.h"

namespace qxOpenAppHook {
namespace {

using qx::com::ComPtr;

enum : int { kLocationNoMouseActions = 2321, kLocationClick = 2322 };

// The control extensions of a node, in the order they are tried.
// {A3BC6AE7-AC56-40AE-A4E2-B2EE4D85DE8A}
constexpr GUID kPrimaryControlExtension = {
    0xA3BC6AE7, 0xAC56, 0x40AE, {0xA4, 0xE2, 0xB2, 0xEE, 0x4D, 0x85, 0xDE, 0x8A}};
// {977F8F40-C8A7-11D4-998B-F35DA5070C70}
constexpr GUID kSecondaryControlExtension = {
    0x977F8F40, 0xC8A7, 0x11D4, {0x99, 0x8B, 0xF3, 0x5D, 0xA5, 0x07, 0x0C, 0x70}};

ComPtr<IqxMouseActions> MouseActionsOfExtension(IqxNode *node, REFGUID extension) {
  ComPtr<IUnknown> control;
  if (!node || FAILED(node->GetExtension(extension, control.ReleaseAndGetAddressOf()))) return nullptr;
  return control.Query<IqxMouseActions>();
}

ComPtr<IqxMouseActions> FindMouseActions(IUnknown *nodeObject) {
  ComPtr<IqxNode> node = ComPtr<IUnknown>(nodeObject).Query<IqxNode>();
  if (auto mouse = MouseActionsOfExtension(node.Get(), kPrimaryControlExtension)) return mouse;
  if (auto mouse = MouseActionsOfExtension(node.Get(), kSecondaryControlExtension)) return mouse;
  return ComPtr<IUnknown>(nodeObject).Query<IqxMouseActions>();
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
