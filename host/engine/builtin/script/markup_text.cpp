/*
 * Turns a part of the tree back into text in document order: TextContent joins the raw texts with
 * a stack of its own, InnerMarkup writes tags, attributes and escaped text by recursion.
 * InnerMarkup starts at the children, so the element's own tags are left out.
 */
#include "host/engine/builtin/script/markup_text.h"

#include <algorithm>

namespace qx::host::engine::builtin {
namespace {

using qx::com::WString;

bool IsVoid(const std::string &tag) {
  static constexpr std::string_view kVoid[] = {"area",  "base", "br",   "col",   "embed",  "hr",    "img",
                                               "input", "link", "meta", "param", "source", "track", "wbr"};
  return std::find(std::begin(kVoid), std::end(kVoid), tag) != std::end(kVoid);
}

// A quote needs escaping only inside an attribute, angle brackets only in text; the ampersand
// needs it in both, since it starts an escape.
void Escape(const WString &text, bool attribute, WString &out) {
  for (WCHAR c : text) {
    if (c == u'&')
      out += u"&amp;";
    else if (c == u'<' && !attribute)
      out += u"&lt;";
    else if (c == u'>' && !attribute)
      out += u"&gt;";
    else if (c == u'"' && attribute)
      out += u"&quot;";
    else
      out += c;
  }
}

// Recursive over a tree that the parser keeps shallow.
void Markup(const DomTree &tree, ElementId id, WString &out) {
  const DomNode &node = tree[id];
  if (node.isText) {
    const ElementId parent = node.parent;
    // A browser reads the contents of these two without decoding escapes, so escaping here would
    // change the code.
    if (parent != kNoElement && (tree[parent].Is("script") || tree[parent].Is("style")))
      out += node.text;
    else
      Escape(node.text, false, out);
    return;
  }
  const WString tag(node.tag.begin(), node.tag.end());
  out += u'<';
  out += tag;
  for (const auto &[name, value] : node.attributes) {
    out += u' ';
    out.append(name.begin(), name.end());
    out += u"=\"";
    Escape(value, true, out);
    out += u'"';
  }
  out += u'>';
  if (IsVoid(node.tag)) return;
  for (ElementId child : node.children) Markup(tree, child, out);
  out += u"</";
  out += tag;
  out += u'>';
}

}  // namespace

WString TextContent(const DomTree &tree, ElementId node) {
  WString text;
  std::vector<ElementId> pending{node};
  while (!pending.empty()) {
    const ElementId next = pending.back();
    pending.pop_back();
    if (tree[next].isText) text += tree[next].text;
    // Pushed in reverse so that the first child is popped first and the texts keep document order.
    pending.insert(pending.end(), tree[next].children.rbegin(), tree[next].children.rend());
  }
  return text;
}

WString InnerMarkup(const DomTree &tree, ElementId element) {
  WString out;
  for (ElementId child : tree[element].children) Markup(tree, child, out);
  return out;
}

}  // namespace qx::host::engine::builtin
