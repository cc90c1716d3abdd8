// The object-tree service: the root node and the lookup of nodes by key.
#pragma once
#include "host/callrecord/recorded_object.h"
#include "host/tree/node.h"
#include "host_tree_impl.h"
#include "qxcom/object.h"

namespace qx::host {

// The root's key; the all-zero key names no node.
inline constexpr GUID kRootNodeKey = {
    0x5C0F1D2E, 0x8B4A, 0x4E6F, {0x9A, 0x31, 0x7D, 0x22, 0xC4, 0x0B, 0x5E, 0x10}};

class ObjectTree : public qx::com::ComObject<qx::com::MultiThreaded, IqxObjectTreeImpl<ObjectTree>>,
                   public RecordedObject {
 public:
  // The root is made by whoever makes the tree (MakeObjectTree).
  ObjectTree(std::shared_ptr<CallRecorder> recorder, qx::com::ComPtr<Node> root);

  Node &Root() noexcept { return *root_.Get(); }
  // A new node below the parent (the root when there is none).
  Node &AddNode(std::string name, const GUID &key, const GUID &type, Node *parent = nullptr);
  Node *FindNode(const GUID &key) { return root_->FindByKey(key); }

  HRESULT STDMETHODCALLTYPE GetRoot(IUnknown **root) override;
  HRESULT STDMETHODCALLTYPE GetNodeByKey(GUID key, IUnknown **node) override;

 private:
  qx::com::ComPtr<Node> root_;
};

// A tree with its root node "host"; empty when memory runs out.
qx::com::ComPtr<ObjectTree> MakeObjectTree(std::shared_ptr<CallRecorder> recorder);

}  // namespace qx::host
