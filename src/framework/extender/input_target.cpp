// PrepareInput: the nearest node up from the control that prepares the
// host's input, or else the one a top-level node finds for the control's
// window.
#include "framework/errors/error_description.h"
#include "framework/extender/ctrl_extender.h"
#include "framework/extender/log_actions_suspension.h"
#include "framework/extender/top_level_nodes.h"

namespace qxOpenAppHook {
namespace {

using qx::com::ComPtr;

enum : int { kLocationPrepareInput = 2311 };

// Tests the starting node itself before its ancestors. The walk ends without a target when
// GetParent fails or the parent is not an IqxNode.
ComPtr<IqxInputTarget> NearestTargetUpFrom(ComPtr<IqxNode> node) {
  while (node) {
    if (ComPtr<IqxInputTarget> target = node.Query<IqxInputTarget>()) return target;
    ComPtr<IUnknown> parent;
    if (FAILED(node->GetParent(parent.ReleaseAndGetAddressOf()))) return nullptr;
    node = parent.Query<IqxNode>();
  }
  return nullptr;
}

// Gives null when the control has no window interface or its window cannot be read, since the
// search is keyed by that window.
ComPtr<IqxInputTarget> TargetThroughTopLevelNodes(IqxNode *control) {
  ComPtr<IqxNodeWindow> windowOf = ComPtr<IqxNode>(control).Query<IqxNodeWindow>();
  HWND window = nullptr;
  if (!windowOf || FAILED(windowOf->GetWindow(&window))) return nullptr;
  return FindThroughTopLevelNodes(
             window,
             [](IUnknown *shown) {
               // Each node offered is searched upwards in the same way as the control. The target
               // travels through the search as IUnknown and is queried back to IqxInputTarget at
               // the end.
               return NearestTargetUpFrom(ComPtr<IUnknown>(shown).Query<IqxNode>()).Query<IUnknown>();
             })
      .Query<IqxInputTarget>();
}

}  // namespace

void CqxOpenAppCtrlExtender::PrepareInput() {
  ComPtr<IqxNode> node = GetNodeObjectOrThrow();
  ComPtr<IqxInputTarget> target = NearestTargetUpFrom(node);
  if (!target) target = TargetThroughTopLevelNodes(node.Get());
  // Having no target is not a failure: preparation is simply skipped.
  if (!target) return;
  HRESULT hr;
  {
    // The inner block ends the suspension, restoring the target's log setting, before a failure is
    // thrown.
    LogActionsSuspension quiet(target.Get());
    hr = target->PrepareInput();
  }
  if (FAILED(hr)) throw DecodeThreadError(hr, kLocationPrepareInput);
}

}  // namespace qxOpenAppHook
