// The nodes of one tree by key, shared by every node of that tree, so that a
// lookup by key does not walk the tree. A node leaves it when it leaves the
// tree or goes; the all-zero key, which names no node, is not kept.
#pragma once
#include <map>
#include <vector>

#include "host/text/guid_text.h"

namespace qx::host {

class Node;

class NodeKeyIndex {
 public:
  void Add(const GUID &key, Node *node);
  void Remove(const GUID &key, Node *node);
  // Every node of the tree with that key, in no particular order.
  const std::vector<Node *> &Of(const GUID &key) const;

 private:
  std::map<GUID, std::vector<Node *>, GuidLess> nodes_;
};

}  // namespace qx::host
