// The edits a page's scripts make to its tree. Every change of the tree goes
// through these, so what depends on the tree (the layout, the dispatch
// objects' table, the observers) hears of it in one place: TreeEdited.
#include <algorithm>

#include "host/engine/builtin/form_controls.h"
#include "host/engine/builtin/html_parser.h"
#include "host/engine/builtin/page_model.h"

namespace qx::host::engine::builtin {
namespace {

// Attributes that change what an element is, as node building sees it.
bool ChangesKind(std::string_view name) { return name == "type" || name == "size" || name == "multiple"; }

ElementId AddNode(DomTree &tree) {
  tree.nodes.emplace_back();
  return static_cast<ElementId>(tree.nodes.size() - 1);
}

}  // namespace

ElementId PageModel::CreateElement(std::string_view tag) {
  const ElementId id = AddNode(tree_);
  tree_[id].tag.assign(tag);
  TreeEdited(false);
  return id;
}

ElementId PageModel::CreateText(qx::com::WStringView text) {
  const ElementId id = AddNode(tree_);
  tree_[id].isText = true;
  tree_[id].text.assign(text);
  TreeEdited(false);
  return id;
}

void PageModel::InsertChild(ElementId parent, ElementId child, ElementId before) {
  if (!tree_.Valid(parent) || !tree_.Valid(child) || tree_[parent].isText) return;
  // A node cannot go inside itself.
  for (ElementId up = parent; up != kNoElement; up = tree_[up].parent)
    if (up == child) return;
  const bool wasShown = tree_.InDocument(child);
  if (tree_[child].parent != kNoElement) std::erase(tree_[tree_[child].parent].children, child);
  std::vector<ElementId> &children = tree_[parent].children;
  const auto at = std::find(children.begin(), children.end(), before);
  children.insert(at, child);
  tree_[child].parent = parent;
  if (const ElementId select = SelectOf(tree_, child); select != kNoElement) ResetSelectedness(tree_, select);
  TreeEdited(wasShown || tree_.InDocument(child));
}

void PageModel::DetachNode(ElementId node) {
  if (!tree_.Valid(node) || node == 0 || tree_[node].parent == kNoElement) return;
  const bool wasShown = tree_.InDocument(node);
  std::erase(tree_[tree_[node].parent].children, node);
  tree_[node].parent = kNoElement;
  if (focus_ != kNoElement && !tree_.InDocument(focus_)) focus_ = kNoElement;
  TreeEdited(wasShown);
}

void PageModel::ReplaceChildrenWithHtml(ElementId parent, std::string_view utf8) {
  if (!tree_.IsElement(parent)) return;
  const std::vector<ElementId> old = tree_[parent].children;
  for (ElementId child : old) tree_[child].parent = kNoElement;
  tree_[parent].children.clear();
  for (ElementId made : ParseFragment(tree_, parent, utf8)) {
    tree_[made].parent = parent;
    tree_[parent].children.push_back(made);
  }
  InitialiseControls(tree_, parent);
  TreeEdited(tree_.InDocument(parent));
}

void PageModel::ReplaceChildrenWithText(ElementId parent, qx::com::WStringView text) {
  if (!tree_.IsElement(parent)) return;
  const std::vector<ElementId> old = tree_[parent].children;
  const bool elements =
      std::any_of(old.begin(), old.end(), [this](ElementId id) { return !tree_[id].isText; });
  for (ElementId child : old) tree_[child].parent = kNoElement;
  tree_[parent].children.clear();
  if (!text.empty()) {
    const ElementId id = AddNode(tree_);
    tree_[id].isText = true;
    tree_[id].text.assign(text);
    tree_[id].parent = parent;
    tree_[parent].children.push_back(id);
  }
  TreeEdited(elements && tree_.InDocument(parent));
}

void PageModel::SetAttribute(ElementId element, std::string_view name, qx::com::WStringView value) {
  if (!tree_.IsElement(element)) return;
  auto &attributes = tree_[element].attributes;
  const auto found =
      std::find_if(attributes.begin(), attributes.end(), [name](const auto &a) { return a.first == name; });
  if (found != attributes.end())
    found->second.assign(value);
  else
    attributes.emplace_back(std::string(name), qx::com::WString(value));
  // A control a script is still building takes its state from its
  // attributes, as one the page brought does.
  ControlState &state = tree_[element].state;
  if (name == "disabled") state.disabled = true;
  if (!tree_.InDocument(element)) {
    if (name == "checked") state.checked = true;
    if (name == "selected") state.selected = true;
    if (name == "value" && !tree_[element].Is("option")) state.value.assign(value);
  }
  TreeEdited(ChangesKind(name) && tree_.InDocument(element));
}

void PageModel::RemoveAttribute(ElementId element, std::string_view name) {
  if (!tree_.IsElement(element)) return;
  const std::size_t removed =
      std::erase_if(tree_[element].attributes, [name](const auto &a) { return a.first == name; });
  if (name == "disabled") tree_[element].state.disabled = false;
  if (removed) TreeEdited(ChangesKind(name) && tree_.InDocument(element));
}

void PageModel::TreeEdited(bool elements) {
  tree_.ShapeChanged();
  objects_.resize(tree_.nodes.size(), nullptr);
  layoutStale_ = true;
  if (elements) Tell([](PageObserver &o) { o.ElementsChanged(); });
  Changed();
}

}  // namespace qx::host::engine::builtin
