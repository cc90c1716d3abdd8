#include "framework/syntax/sys_node_syntax_item.h"

#include "entry/services/host_service_cache.h"
#include "framework/playback/playback_state.h"
#include "qxcom/variant.h"

namespace qxOpenAppHook {

using qxOpenApps::HostServiceCache;
namespace {

using qx::com::ComPtr;
using qx::com::Variant;

// {92721F5A-F0D6-4300-8D2E-07DB96CC3BBC}
constexpr GUID kOwnSyntaxProperty = {
    0x92721F5A, 0xF0D6, 0x4300, {0x8D, 0x2E, 0x07, 0xDB, 0x96, 0xCC, 0x3B, 0xBC}};
// {E38E283C-D00E-428E-B146-C2555847E758}
constexpr GUID kSyntaxElementProperty = {
    0xE38E283C, 0xD00E, 0x428E, {0xB1, 0x46, 0xC2, 0x55, 0x58, 0x47, 0xE7, 0x58}};

// The object a node property holds; empty when it holds none.
ComPtr<IUnknown> ObjectProperty(IqxNode *node, REFGUID property) {
  Variant value, object;
  if (FAILED(node->GetProperty(property, value.Out())) ||
      FAILED(VariantChangeType(&object, &value, 0, VT_UNKNOWN))) {
    return nullptr;
  }
  return ComPtr<IUnknown>(object.punkVal);
}

class ReentryGuard {
 public:
  explicit ReentryGuard(bool &flag) : flag_(flag) { flag_ = true; }
  ~ReentryGuard() { flag_ = false; }
  ReentryGuard(const ReentryGuard &) = delete;
  ReentryGuard &operator=(const ReentryGuard &) = delete;

 private:
  bool &flag_;
};

}  // namespace

ComPtr<IqxSyntaxObject> CqxSysNodeSyntaxItem::GetSyntax(int form) { return form ? ownSyntax_ : fullSyntax_; }

ComPtr<IUnknown> CqxSysNodeSyntaxItem::GetNodeObject() {
  HostServiceCache *cache = HostServiceCache::Current();
  ComPtr<IqxObjectTree> tree = cache ? cache->ObjectTree() : nullptr;
  ComPtr<IUnknown> node;
  if (tree && FAILED(tree->GetNodeByKey(nodeKey_, node.ReleaseAndGetAddressOf()))) node.Reset();
  return node;
}

void CqxSysNodeSyntaxItem::EnsureSyntax() {
  if (buildingSyntax_) return;
  ReentryGuard guard(buildingSyntax_);
  if (nodeKey_ == GUID_NULL) {
    fullSyntax_.Reset();
    ownSyntax_.Reset();
    return;
  }
  if (!IsHostPlaying()) return;
  ComPtr<IqxNode> node = GetNodeObject().Query<IqxNode>();
  if (!node) return;
  ownSyntax_ = ObjectProperty(node.Get(), kOwnSyntaxProperty).Query<IqxSyntaxObject>();
  if (!fullSyntax_) BuildFullSyntax(node.Get());
}

void CqxSysNodeSyntaxItem::BuildFullSyntax(IqxNode *node) {
  ComPtr<IqxNode> current(node);
  ComPtr<IqxSyntaxElement> previous;
  while (current) {
    ComPtr<IqxSyntaxElement> element =
        ObjectProperty(current.Get(), kSyntaxElementProperty).Query<IqxSyntaxElement>();
    if (!element) return;
    // The first element is the path's head; each further one is the parent
    // step of the one before.
    if (previous) {
      (void)previous->SetParentStep(element.Get());
    } else {
      fullSyntax_ = element.Query<IqxSyntaxObject>();
    }
    previous = element;
    ComPtr<IUnknown> parent;
    if (FAILED(current->GetParent(parent.ReleaseAndGetAddressOf()))) return;
    current = parent.Query<IqxNode>();
  }
}

}  // namespace qxOpenAppHook
