/*
 * Walks the children of the object tree's root, asks those of the top-level type which node they
 * show for a window, and hands each node found to the caller's pick. Control returns at the first
 * non-empty pick.
 */
#include "framework/extender/top_level_nodes.h"

#include "entry/services/host_service_cache.h"
#include "qxidentifiers.h"

namespace qxOpenAppHook {
using qx::com::ComPtr;

ComPtr<IUnknown> FindThroughTopLevelNodes(HWND window,
                                          const std::function<ComPtr<IUnknown>(IUnknown *found)> &pick) {
  ComPtr<IqxObjectTree> tree = qxOpenApps::HostService<IqxObjectTree>();
  ComPtr<IUnknown> rootObject;
  if (!tree || FAILED(tree->GetRoot(rootObject.ReleaseAndGetAddressOf()))) return nullptr;
  ComPtr<IqxNode> root = rootObject.Query<IqxNode>();
  ComPtr<IqxNodeEnumerator> children;
  if (!root || FAILED(root->GetChildren(children.ReleaseAndGetAddressOf())) || !children) return nullptr;

  LONG more = 0;
  while (SUCCEEDED(children->HasMore(&more)) && more) {
    ComPtr<IUnknown> childObject;
    // A failed step ends the whole walk, whereas an unsuitable child below is only skipped.
    if (FAILED(children->Next(childObject.ReleaseAndGetAddressOf()))) return nullptr;
    ComPtr<IqxNode> child = childObject.Query<IqxNode>();
    GUID type = GUID_NULL;
    if (!child || FAILED(child->GetNodeType(&type)) || type != qx::contract::kTopLevelNodeType) continue;
    ComPtr<IqxTopLevelNode> topLevel = child.Query<IqxTopLevelNode>();
    ComPtr<IUnknown> shown;
    if (!topLevel || FAILED(topLevel->FindNodeByWindow(window, shown.ReleaseAndGetAddressOf())) || !shown) {
      continue;
    }
    // An empty answer refuses this node only, and the walk goes on with the next child.
    if (ComPtr<IUnknown> picked = pick(shown.Get())) return picked;
  }
  return nullptr;
}

}  // namespace qxOpenAppHook
