// A test object bound to a node of the host's object tree, whose syntax is
// built from that tree: its own syntax from the node, its full syntax as the
// path of syntax elements from the node up through its ancestors.
#pragma once
#include "framework/syntax/syntax_item.h"
#include "host_tree.h"

namespace qxOpenAppHook {

class CqxSysNodeSyntaxItem : public CqxSyntaxItem {
 public:
  // The built form; nothing is built here.
  qx::com::ComPtr<IqxSyntaxObject> GetSyntax(int form) override;
  // The node object of NodeKey; empty without an object-tree service or node.
  virtual qx::com::ComPtr<IUnknown> GetNodeObject();

  void SetNodeKey(const GUID &key) noexcept { nodeKey_ = key; }
  const GUID &GetNodeKey() const noexcept { return nodeKey_; }

  // Rebuilds the own syntax and, while it is empty, the full syntax; only
  // while the host plays a test. A zero key clears both. Never fails.
  void EnsureSyntax();

 protected:
  CqxSysNodeSyntaxItem() = default;

 private:
  void BuildFullSyntax(IqxNode *node);

  qx::com::ComPtr<IqxSyntaxObject> fullSyntax_;
  qx::com::ComPtr<IqxSyntaxObject> ownSyntax_;
  GUID nodeKey_ = {};
  bool buildingSyntax_ = false;
};

}  // namespace qxOpenAppHook
