// PrepareInput: the nearest node up from the control that prepares the
// host's input, or else the one a top-level node finds for the control's
// window.
#include "entry/services/host_service_cache.h"
#include "framework/errors/error_description.h"
#include "framework/extender/ctrl_extender.h"
#include "framework/extender/log_actions_suspension.h"
#include "qxidentifiers.h"

namespace qxOpenAppHook {

using qxOpenApps::HostService;
namespace {

using qx::com::ComPtr;

enum : int { kLocationPrepareInput = 2311 };

ComPtr<IqxInputTarget> NearestTargetUpFrom(ComPtr<IqxNode> node) {
  while (node) {
    if (ComPtr<IqxInputTarget> target = node.Query<IqxInputTarget>()) return target;
    ComPtr<IUnknown> parent;
    if (FAILED(node->GetParent(parent.ReleaseAndGetAddressOf()))) return nullptr;
    node = parent.Query<IqxNode>();
  }
  return nullptr;
}

ComPtr<IqxInputTarget> TargetThroughTopLevelNodes(IqxNode *control) {
  ComPtr<IqxNodeWindow> windowOf = ComPtr<IqxNode>(control).Query<IqxNodeWindow>();
  HWND window = nullptr;
  if (!windowOf || FAILED(windowOf->GetWindow(&window))) return nullptr;

  ComPtr<IqxObjectTree> tree = HostService<IqxObjectTree>();
  ComPtr<IUnknown> rootObject;
  if (!tree || FAILED(tree->GetRoot(rootObject.ReleaseAndGetAddressOf()))) return nullptr;
  ComPtr<IqxNode> root = rootObject.Query<IqxNode>();
  ComPtr<IqxNodeEnumerator> children;
  if (!root || FAILED(root->GetChildren(children.ReleaseAndGetAddressOf())) || !children) return nullptr;

  LONG more = 0;
  while (SUCCEEDED(children->HasMore(&more)) && more) {
    ComPtr<IUnknown> childObject;
    if (FAILED(children->Next(childObject.ReleaseAndGetAddressOf()))) return nullptr;
    ComPtr<IqxNode> child = childObject.Query<IqxNode>();
    GUID type = GUID_NULL;
    if (!child || FAILED(child->GetNodeType(&type)) || type != qx::contract::kTopLevelNodeType) continue;
    ComPtr<IqxTopLevelNode> topLevel = child.Query<IqxTopLevelNode>();
    ComPtr<IUnknown> shown;
    if (!topLevel || FAILED(topLevel->FindNodeByWindow(window, shown.ReleaseAndGetAddressOf()))) continue;
    if (ComPtr<IqxInputTarget> target = NearestTargetUpFrom(shown.Query<IqxNode>())) return target;
  }
  return nullptr;
}

}  // namespace

void CqxOpenAppCtrlExtender::PrepareInput() {
  ComPtr<IqxNode> node = GetNodeObjectOrThrow();
  ComPtr<IqxInputTarget> target = NearestTargetUpFrom(node);
  if (!target) target = TargetThroughTopLevelNodes(node.Get());
  if (!target) return;
  HRESULT hr;
  {
    LogActionsSuspension quiet(target.Get());
    hr = target->PrepareInput();
  }
  if (FAILED(hr)) throw DecodeThreadError(hr, kLocationPrepareInput);
}

}  // namespace qxOpenAppHook
