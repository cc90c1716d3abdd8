#include "webcontrols/select/select_notices.h"

#include <optional>

#include "entry/services/host_service_cache.h"
#include "host_tree.h"
#include "host_windows.h"

namespace qxOpenAppHook {
namespace {

using qx::com::ComPtr;

// The node's own window when it has one, else what its native window
// object answers (0 too: the search ends at that node); nothing when the
// node has neither.
std::optional<HWND> WindowOfNode(const ComPtr<IqxNode> &node) {
  HWND window = nullptr;
  if (ComPtr<IqxNodeWindow> shown = node.Query<IqxNodeWindow>()) {
    if (SUCCEEDED(shown->GetWindow(&window)) && window) return window;
  }
  ComPtr<IUnknown> native;
  if (FAILED(node->GetExtension(__uuidof(IqxNativeWindowObject), native.ReleaseAndGetAddressOf())) || !native)
    return std::nullopt;
  ComPtr<IqxNativeWindowObject> windowObject = native.Query<IqxNativeWindowObject>();
  if (!windowObject) return std::nullopt;
  window = nullptr;
  if (FAILED(windowObject->GetWindow(&window))) return nullptr;
  return window;
}

HWND WindowShowingNode(const GUID &nodeKey) {
  ComPtr<IqxObjectTree> tree = qxOpenApps::HostService<IqxObjectTree>();
  ComPtr<IUnknown> found;
  if (!tree || FAILED(tree->GetNodeByKey(nodeKey, found.ReleaseAndGetAddressOf()))) return nullptr;
  for (ComPtr<IqxNode> node = found.Query<IqxNode>(); node;) {
    if (std::optional<HWND> window = WindowOfNode(node)) return *window;
    ComPtr<IUnknown> parent;
    if (FAILED(node->GetParent(parent.ReleaseAndGetAddressOf()))) return nullptr;
    node = parent.Query<IqxNode>();
  }
  return nullptr;
}

}  // namespace

void NoticeWindowOf(const GUID &nodeKey) {
  ComPtr<IUnknown> root = qxOpenApps::HostRoot();
  if (!root) return;
  // Asked for anew each time: the host may start listening at any time.
  ComPtr<IqxWindowNotice> notice =
      qxOpenApps::RequestHostService(root.Get(), __uuidof(IqxWindowNotice)).Query<IqxWindowNotice>();
  if (!notice) return;
  if (HWND window = WindowShowingNode(nodeKey)) (void)notice->NoticeWindow(window);
}

}  // namespace qxOpenAppHook
