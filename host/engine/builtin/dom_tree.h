// A parsed page: elements and texts in document order, each with the state a
// control keeps (value, checked, selected, disabled, scroll position). Node 0
// is the root element; an ElementId is a node's index.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/engine/element_id.h"
#include "qxcom/wstring.h"

namespace qx::host::engine::builtin {

struct ControlState {
  qx::com::WString value;
  bool checked = false;
  bool selected = false;
  bool disabled = false;
  std::int32_t scrollTop = 0;
};

struct DomNode {
  bool isText = false;
  std::string tag;                                                   // lower case; empty for a text
  std::vector<std::pair<std::string, qx::com::WString>> attributes;  // names lower case
  qx::com::WString text;                                             // a text node's characters
  ElementId parent = kNoElement;
  std::vector<ElementId> children;
  ControlState state;
  unsigned line = 0;  // where a text starts in the page's source, from 1; 0 for one a script made

  const qx::com::WString *Attribute(std::string_view name) const {
    for (const auto &[n, v] : attributes)
      if (n == name) return &v;
    return nullptr;
  }
  bool Has(std::string_view name) const { return Attribute(name) != nullptr; }
  bool Is(std::string_view name) const { return !isText && tag == name; }
};

// A select's options in order, and each one's place among them, as they
// were at one shape of the tree.
struct OptionList {
  std::optional<std::uint64_t> shape;
  std::vector<ElementId> options;
  std::unordered_map<ElementId, int> indexes;
};

struct DomTree {
  std::vector<DomNode> nodes;
  qx::com::WString title;
  // Whoever adds, moves or removes a node or changes a tag calls
  // ShapeChanged: what is kept of the tree's shape is worked out anew.
  std::uint64_t shape = 0;
  void ShapeChanged() { ++shape; }
  // The selects' option lists kept for OptionsOf.
  mutable std::unordered_map<ElementId, OptionList> optionLists;

  bool Valid(ElementId id) const { return id >= 0 && static_cast<std::size_t>(id) < nodes.size(); }
  bool IsElement(ElementId id) const { return Valid(id) && !nodes[id].isText; }
  // In the document: the root or below it. A node a script made or took out
  // stays in `nodes`, outside the document.
  bool InDocument(ElementId id) const {
    while (Valid(id) && id != 0) id = nodes[static_cast<std::size_t>(id)].parent;
    return id == 0;
  }
  DomNode &operator[](ElementId id) { return nodes[static_cast<std::size_t>(id)]; }
  const DomNode &operator[](ElementId id) const { return nodes[static_cast<std::size_t>(id)]; }
};

}  // namespace qx::host::engine::builtin
