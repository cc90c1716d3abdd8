/*
 * Decides for each node whether it is displayed and visible. ShowingOf first reads the sheets of
 * the style elements in the document into a flat list of rules, in node order, then walks down
 * from node 0, laying the matching rules and after them the style attribute over what the parent
 * shows. Nodes the walk does not reach keep the defaults, displayed and visible.
 */
#include "host/engine/builtin/page_styles.h"

#include <optional>

#include "host/engine/builtin/script/markup_text.h"
#include "host/engine/selector.h"
#include "qxcom/utf8.h"

namespace qx::host::engine::builtin {
namespace {

using qx::com::WString;

// An empty optional means the property was not mentioned, which leaves an earlier answer standing;
// false is an answer of its own.
struct Declared {
  std::optional<bool> displayed;
  std::optional<bool> visible;
};

// One selector with its declarations: "h1, .x {...}" gives two of these. The last step names the
// element itself, those before it the elements around it.
struct Rule {
  std::vector<CompoundSelector> selector;
  Declared declared;
};

std::string Trimmed(std::string_view text) {
  const auto begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string_view::npos) return {};
  const auto end = text.find_last_not_of(" \t\r\n");
  std::string out(text.substr(begin, end - begin + 1));
  for (char &c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// "display: none; visibility: hidden" and the like; what else is said does
// not matter here.
Declared Declarations(std::string_view text) {
  Declared declared;
  std::size_t at = 0;
  // The last pass leaves at one past the size, which ends the loop: "display:none" has end 12 and
  // then at 13.
  while (at <= text.size()) {
    const std::size_t end = std::min(text.find(';', at), text.size());
    const std::string_view part = text.substr(at, end - at);
    // Moved on before the continue below, which would otherwise read the same part for ever.
    at = end + 1;
    const std::size_t colon = part.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string property = Trimmed(part.substr(0, colon));
    std::string value = Trimmed(part.substr(colon + 1));
    if (const auto important = value.find("!important"); important != std::string::npos)
      value = Trimmed(value.substr(0, important));
    if (property == "display") declared.displayed = value != "none";
    if (property == "visibility") declared.visible = value != "hidden" && value != "collapse";
  }
  return declared;
}

void StripComments(std::string &sheet) {
  for (std::size_t open; (open = sheet.find("/*")) != std::string::npos;) {
    const std::size_t close = sheet.find("*/", open + 2);
    sheet.erase(open, close == std::string::npos ? std::string::npos : close + 2 - open);
  }
}

// The rules of a sheet that say something about showing; a selector this
// subset cannot read is left out, as a browser leaves out what it cannot parse.
void ReadSheet(std::string sheet, std::vector<Rule> &rules) {
  StripComments(sheet);
  std::size_t at = 0;
  while (at < sheet.size()) {
    const std::size_t open = sheet.find('{', at);
    if (open == std::string::npos) break;
    const std::size_t close = sheet.find('}', open);
    const std::string selectors = sheet.substr(at, open - at);
    const Declared declared = Declarations(std::string_view(sheet).substr(
        open + 1, (close == std::string::npos ? sheet.size() : close) - open - 1));
    at = close == std::string::npos ? sheet.size() : close + 1;
    if (!declared.displayed && !declared.visible) continue;
    std::size_t from = 0;
    while (from <= selectors.size()) {
      const std::size_t comma = std::min(selectors.find(',', from), selectors.size());
      // Caught for each selector by itself, so one that cannot be read does not take its
      // neighbours in the comma list along.
      try {
        rules.push_back({ParseSelector(selectors.substr(from, comma - from)), declared});
      } catch (const SelectorError &) {
      }
      from = comma + 1;
    }
  }
}

bool HasClass(const DomNode &node, const WString &name) {
  const WString *classes = node.Attribute("class");
  if (!classes) return false;
  std::size_t at = 0;
  while (at < classes->size()) {
    while (at < classes->size() && (*classes)[at] == u' ') ++at;
    const std::size_t end = std::min(classes->find(u' ', at), classes->size());
    if (end > at && classes->compare(at, end - at, name) == 0) return true;
    at = end;
  }
  return false;
}

// Parts the step leaves empty are not tested, and an attribute test without a value asks only that
// the attribute exists.
bool Matches(const CompoundSelector &step, const DomNode &node) {
  if (node.isText) return false;
  if (!step.tag.empty() && WString(node.tag.begin(), node.tag.end()) != step.tag) return false;
  if (!step.id.empty() && (!node.Attribute("id") || *node.Attribute("id") != step.id)) return false;
  for (const WString &name : step.classes)
    if (!HasClass(node, name)) return false;
  for (const AttributeTest &test : step.attributes) {
    const WString *value = node.Attribute(qx::com::ToUtf8(test.name));
    if (!value || (test.value && *value != *test.value)) return false;
  }
  return true;
}

// The last step must fit the element; the others take the nearest fitting ancestor, going up.
// Nearest is enough, since it leaves the most ancestors for the steps still open. For "div p" on a
// p inside a span inside a div, the span is passed over and the div brings step to 0.
bool Matches(const std::vector<CompoundSelector> &selector, const DomTree &tree, ElementId id) {
  if (selector.empty() || !Matches(selector.back(), tree[id])) return false;
  std::size_t step = selector.size() - 1;
  for (ElementId up = tree[id].parent; step > 0 && up != kNoElement; up = tree[up].parent)
    if (Matches(selector[step - 1], tree[up])) --step;
  return step == 0;
}

}  // namespace

std::vector<Showing> ShowingOf(const DomTree &tree) {
  std::vector<Rule> rules;
  for (std::size_t i = 0; i < tree.nodes.size(); ++i)
    if (tree.nodes[i].Is("style") && tree.InDocument(static_cast<ElementId>(i)))
      ReadSheet(qx::com::ToUtf8(TextContent(tree, static_cast<ElementId>(i))), rules);
  std::vector<Showing> showing(tree.nodes.size());
  if (tree.nodes.empty()) return showing;
  // Parents before children, so each inherits what its parent shows.
  std::vector<ElementId> pending{0};
  while (!pending.empty()) {
    const ElementId id = pending.back();
    pending.pop_back();
    const DomNode &node = tree[id];
    Showing own = node.parent == kNoElement ? Showing{} : showing[static_cast<std::size_t>(node.parent)];
    if (!node.isText) {
      Declared declared;
      for (const Rule &rule : rules) {
        if (!Matches(rule.selector, tree, id)) continue;
        if (rule.declared.displayed) declared.displayed = rule.declared.displayed;
        if (rule.declared.visible) declared.visible = rule.declared.visible;
      }
      if (const WString *style = node.Attribute("style")) {
        const Declared inline_ = Declarations(qx::com::ToUtf8(*style));
        if (inline_.displayed) declared.displayed = inline_.displayed;
        if (inline_.visible) declared.visible = inline_.visible;
      }
      // Only false is taken over, so "display: block" cannot bring back what an ancestor removed;
      // visibility is overwritten either way.
      if (declared.displayed == false) own.displayed = false;
      if (declared.visible) own.visible = *declared.visible;
    }
    showing[static_cast<std::size_t>(id)] = own;
    pending.insert(pending.end(), node.children.begin(), node.children.end());
  }
  return showing;
}

}  // namespace qx::host::engine::builtin
