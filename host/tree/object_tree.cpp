#include "host/tree/object_tree.h"

#include <new>

#include "qxcom/result.h"

namespace qx::host {

ObjectTree::ObjectTree(std::shared_ptr<CallRecorder> recorder, qx::com::ComPtr<Node> root)
    : RecordedObject(std::move(recorder), "ObjectTree"), root_(std::move(root)) {}

qx::com::ComPtr<ObjectTree> MakeObjectTree(std::shared_ptr<CallRecorder> recorder) {
  auto root = qx::com::MakeObject<Node>(recorder, "host", kRootNodeKey, GUID_NULL);
  if (!root) return nullptr;
  return qx::com::MakeObject<ObjectTree>(std::move(recorder), std::move(root));
}

Node &ObjectTree::AddNode(std::string name, const GUID &key, const GUID &type, Node *parent) {
  auto node = qx::com::MakeObject<Node>(Recorder(), std::move(name), key, type);
  if (!node) throw std::bad_alloc();
  return (parent ? *parent : Root()).AddChild(node);
}

HRESULT ObjectTree::GetRoot(IUnknown **root) {
  Record(18);
  QX_RETURN_E_POINTER_IF_NULL(root);
  *root = static_cast<IqxNode *>(root_.Get());
  (*root)->AddRef();
  return S_OK;
}

HRESULT ObjectTree::GetNodeByKey(GUID key, IUnknown **node) {
  Record(20, key);
  QX_RETURN_E_POINTER_IF_NULL(node);
  Node *found = FindNode(key);
  *node = found ? static_cast<IqxNode *>(found) : nullptr;
  if (!*node) return E_INVALIDARG;
  (*node)->AddRef();
  return S_OK;
}

}  // namespace qx::host
