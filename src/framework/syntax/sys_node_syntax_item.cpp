/*
 * Builds an object's syntax from the host's tree node for its key and stores it for GetSyntax,
 * which only hands out what is there. EnsureSyntax therefore has to run first: it finds the node
 * through GetNodeObject, reads the own syntax from a property and lets BuildFullSyntax link the
 * path. The own syntax is read again on each pass that reaches the node, while a full path is kept
 * once built.
 */
#include "framework/syntax/sys_node_syntax_item.h"

#include "entry/services/host_service_cache.h"
#include "framework/playback/playback_state.h"
#include "qxcom/variant.h"
#include "qxidentifiers.h"

namespace qxOpenAppHook {

using qxOpenApps::HostService;
namespace {

using qx::com::ComPtr;
using qx::com::Variant;

// The object a node property holds; empty when it holds none.
ComPtr<IUnknown> ObjectProperty(IqxNode *node, REFGUID property) {
  Variant value, object;
  if (FAILED(node->GetProperty(property, value.Out())) ||
      FAILED(VariantChangeType(&object, &value, 0, VT_UNKNOWN))) {
    return nullptr;
  }
  return ComPtr<IUnknown>(object.punkVal);
}

// Clears the flag on every way out of the scope, which EnsureSyntax needs because of its early
// returns.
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

// Any non-zero form selects the own syntax.
ComPtr<IqxSyntaxObject> CqxSysNodeSyntaxItem::GetSyntax(int form) { return form ? ownSyntax_ : fullSyntax_; }

ComPtr<IUnknown> CqxSysNodeSyntaxItem::GetNodeObject() {
  ComPtr<IqxObjectTree> tree = HostService<IqxObjectTree>();
  ComPtr<IUnknown> node;
  if (tree && FAILED(tree->GetNodeByKey(nodeKey_, node.ReleaseAndGetAddressOf()))) node.Reset();
  return node;
}

void CqxSysNodeSyntaxItem::EnsureSyntax() {
  // A call that arrives during a build returns at once and leaves the work to the outer call.
  if (buildingSyntax_) return;
  ReentryGuard guard(buildingSyntax_);
  if (nodeKey_ == GUID_NULL) {
    fullSyntax_.Reset();
    ownSyntax_.Reset();
    return;
  }
  // When nothing is playing, forms built earlier stay as they are.
  if (!IsHostPlaying()) return;
  ComPtr<IqxNode> node = GetNodeObject().Query<IqxNode>();
  if (!node) return;
  ownSyntax_ = ObjectProperty(node.Get(), qx::contract::kOwnSyntaxProperty).Query<IqxSyntaxObject>();
  if (!fullSyntax_) BuildFullSyntax(node.Get());
}

// For a node C under B under A, the full syntax is C's element, with B as its parent step and A as
// B's. The walk ends at the first node without an element or a parent, and the steps linked so far
// remain.
void CqxSysNodeSyntaxItem::BuildFullSyntax(IqxNode *node) {
  ComPtr<IqxNode> current(node);
  ComPtr<IqxSyntaxElement> previous;
  while (current) {
    ComPtr<IqxSyntaxElement> element =
        ObjectProperty(current.Get(), qx::contract::kSyntaxElementProperty).Query<IqxSyntaxElement>();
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
