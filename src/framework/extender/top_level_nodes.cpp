#include "framework/extender/top_level_nodes.h"

#include "entry/services/host_service_cache.h"

namespace qxOpenAppHook {
namespace {

using qx::com::ComPtr;

// {4A9F9237-C1F7-4B80-9573-8440D7B37DC6}: the type of the top-level nodes
// that know the nodes of their windows.
constexpr GUID kTopLevelNodeType = {
    0x4A9F9237, 0xC1F7, 0x4B80, {0x95, 0x73, 0x84, 0x40, 0xD7, 0xB3, 0x7D, 0xC6}};

}  // namespace

ComPtr<IUnknown> FindThroughTopLevelNodes(HWND window,
                                          const std::function<ComPtr<IUnknown>(IUnknown *found)> &pick) {
  qxOpenApps::HostServiceCache *cache = qxOpenApps::HostServiceCache::Current();
  ComPtr<IqxObjectTree> tree = cache ? cache->ObjectTree() : nullptr;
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
    if (!child || FAILED(child->GetNodeType(&type)) || type != kTopLevelNodeType) continue;
    ComPtr<IqxTopLevelNode> topLevel = child.Query<IqxTopLevelNode>();
    ComPtr<IUnknown> shown;
    if (!topLevel || FAILED(topLevel->FindNodeByWindow(window, shown.ReleaseAndGetAddressOf())) || !shown) {
      continue;
    }
    if (ComPtr<IUnknown> picked = pick(shown.Get())) return picked;
  }
  return nullptr;
}

}  // namespace qxOpenAppHook
