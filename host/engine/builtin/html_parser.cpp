#include "host/engine/builtin/html_parser.h"

#include <gumbo.h>

#include <memory>
#include <new>
#include <vector>

#include "qxcom/utf8.h"

namespace qx::host::engine::builtin {
namespace {

struct OutputDeleter {
  void operator()(GumboOutput *output) const { gumbo_destroy_output(&kGumboDefaultOptions, output); }
};

std::string TagName(const GumboElement &element) {
  if (element.tag != GUMBO_TAG_UNKNOWN) return gumbo_normalized_tagname(element.tag);
  // An unknown tag keeps the name it was written with, lower-cased.
  GumboStringPiece original = element.original_tag;
  gumbo_tag_from_original_text(&original);
  std::string name(original.data ? original.data : "", original.length);
  for (char &c : name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return name;
}

// Elements nested deeper than this are unwrapped: their children go to the
// deepest ancestor kept, as browsers flatten such trees, so that every walk
// over the tree stays shallow.
constexpr int kDeepestElement = 200;

class TreeBuilder {
 public:
  explicit TreeBuilder(DomTree &tree) : tree_(tree) {}

  // Iterative: gumbo's tree may be as deep as the input is long.
  void Build(const GumboNode &root) { BuildFrom({{&root, kNoElement, 0, false}}); }

  // The children of `root` as new nodes without a parent (a fragment).
  void BuildChildren(const GumboNode &root) {
    std::vector<Pending> pending;
    const GumboVector &children = root.v.element.children;
    for (unsigned i = children.length; i-- > 0;)
      pending.push_back({static_cast<const GumboNode *>(children.data[i]), kNoElement, 1, false});
    BuildFrom(std::move(pending));
  }

 private:
  struct Pending {
    const GumboNode *node;
    ElementId parent;
    int depth;
    bool inTitle;
  };

  void BuildFrom(std::vector<Pending> pending) {
    while (!pending.empty()) {
      const Pending next = pending.back();
      pending.pop_back();
      const GumboNode &node = *next.node;
      if (node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE ||
          node.type == GUMBO_NODE_CDATA) {
        if (next.inTitle) tree_.title += qx::com::FromUtf8(node.v.text.text);
        Text(node.v.text, next.parent);
        continue;
      }
      if (node.type != GUMBO_NODE_ELEMENT && node.type != GUMBO_NODE_TEMPLATE) continue;
      const GumboElement &element = node.v.element;
      ElementId id = next.parent;
      int depth = next.depth;
      if (next.depth < kDeepestElement || next.parent == kNoElement) {
        id = Element(element, next.parent);
        ++depth;
      }
      const bool title = next.inTitle || element.tag == GUMBO_TAG_TITLE;
      // Children pushed last first, so they are added in document order.
      for (unsigned i = element.children.length; i-- > 0;)
        pending.push_back({static_cast<const GumboNode *>(element.children.data[i]), id, depth, title});
    }
  }

  ElementId Element(const GumboElement &element, ElementId parent) {
    const ElementId id = Add(parent);
    tree_[id].tag = TagName(element);
    for (unsigned i = 0; i < element.attributes.length; ++i) {
      const auto *attribute = static_cast<const GumboAttribute *>(element.attributes.data[i]);
      tree_[id].attributes.emplace_back(attribute->name, qx::com::FromUtf8(attribute->value));
    }
    return id;
  }
  ElementId Add(ElementId parent) {
    const auto id = static_cast<ElementId>(tree_.nodes.size());
    tree_.nodes.emplace_back();
    tree_[id].parent = parent;
    if (parent != kNoElement) tree_[parent].children.push_back(id);
    return id;
  }
  void Text(const GumboText &text, ElementId parent) {
    const ElementId id = Add(parent);
    tree_[id].isText = true;
    tree_[id].text = qx::com::FromUtf8(text.text);
    tree_[id].line = text.start_pos.line;
  }

  DomTree &tree_;
};

}  // namespace

DomTree ParseHtml(std::string_view utf8) {
  std::unique_ptr<GumboOutput, OutputDeleter> output(
      gumbo_parse_with_options(&kGumboDefaultOptions, utf8.data(), utf8.size()));
  if (!output) throw std::bad_alloc();
  DomTree tree;
  TreeBuilder(tree).Build(*output->root);
  return tree;
}

std::vector<ElementId> ParseFragment(DomTree &tree, ElementId parent, std::string_view utf8) {
  GumboOptions options = kGumboDefaultOptions;
  options.fragment_context = gumbo_tag_enum(tree[parent].tag.c_str());
  if (options.fragment_context == GUMBO_TAG_UNKNOWN) options.fragment_context = GUMBO_TAG_DIV;
  std::unique_ptr<GumboOutput, OutputDeleter> output(
      gumbo_parse_with_options(&options, utf8.data(), utf8.size()));
  if (!output) throw std::bad_alloc();
  const std::size_t first = tree.nodes.size();
  TreeBuilder(tree).BuildChildren(*output->root);
  std::vector<ElementId> made;
  for (std::size_t i = first; i < tree.nodes.size(); ++i)
    if (tree.nodes[i].parent == kNoElement) made.push_back(static_cast<ElementId>(i));
  return made;
}

}  // namespace qx::host::engine::builtin
