#include "host/tree/node_key_index.h"

#include <algorithm>

namespace qx::host {

void NodeKeyIndex::Add(const GUID &key, Node *node) {
  if (key != GUID_NULL) nodes_[key].push_back(node);
}

void NodeKeyIndex::Remove(const GUID &key, Node *node) {
  auto found = nodes_.find(key);
  if (found == nodes_.end()) return;
  std::vector<Node *> &nodes = found->second;
  nodes.erase(std::remove(nodes.begin(), nodes.end(), node), nodes.end());
  if (nodes.empty()) nodes_.erase(found);
}

const std::vector<Node *> &NodeKeyIndex::Of(const GUID &key) const {
  static const std::vector<Node *> kNone;
  auto found = nodes_.find(key);
  return found == nodes_.end() ? kNone : found->second;
}

}  // namespace qx::host
