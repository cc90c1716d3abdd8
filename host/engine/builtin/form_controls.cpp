#include "host/engine/builtin/form_controls.h"

#include <algorithm>
#include <charconv>

namespace qx::host::engine::builtin {
namespace {

using qx::com::WString;
using qx::com::WStringView;

// Folds ASCII letters only, which is enough for comparing attribute keywords; other letters stay
// as they are.
WString Lower(WStringView text) {
  WString lower(text);
  for (auto &c : lower)
    if (c >= u'A' && c <= u'Z') c = static_cast<WCHAR>(c - u'A' + u'a');
  return lower;
}

WString AttributeLower(const DomNode &node, std::string_view name) {
  const WString *value = node.Attribute(name);
  return value ? Lower(*value) : WString();
}

// A no-break space is not among these, so it survives Collapsed as an ordinary character.
bool IsSpace(WCHAR c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f'; }

// An integer attribute as browsers read one: leading spaces, an optional
// sign, digits; anything else gives the fallback.
std::int32_t IntegerAttribute(const DomNode &node, std::string_view name, std::int32_t fallback) {
  const WString *value = node.Attribute(name);
  if (!value) return fallback;
  std::string digits;
  std::size_t i = 0;
  while (i < value->size() && IsSpace((*value)[i])) ++i;
  if (i < value->size() && ((*value)[i] == u'-' || (*value)[i] == u'+'))
    digits += static_cast<char>((*value)[i++]);
  // At most ten characters are kept, sign included. Ten digits can still be too large: 9999999999
  // makes from_chars report an error, which gives the fallback.
  while (i < value->size() && (*value)[i] >= u'0' && (*value)[i] <= u'9' && digits.size() < 10)
    digits += static_cast<char>((*value)[i++]);
  std::int32_t parsed = 0;
  // from_chars accepts a minus but not a plus, so a plus is stepped over. A lone sign leaves
  // nothing to parse and gives the fallback.
  const char *begin = digits.data() + (!digits.empty() && digits[0] == '+' ? 1 : 0);
  const auto [end, error] = std::from_chars(begin, digits.data() + digits.size(), parsed);
  // Collecting stopped at the first non-digit, so "12px" gives 12 and "px" the fallback.
  return error == std::errc() && end != begin ? parsed : fallback;
}

void CollectText(const DomTree &tree, ElementId id, WString &out) {
  // Iterative, children in order.
  std::vector<ElementId> pending{id};
  while (!pending.empty()) {
    const ElementId next = pending.back();
    pending.pop_back();
    const DomNode &node = tree[next];
    if (node.isText) {
      out += node.text;
      continue;
    }
    // Skipped with their children, since those are never pushed.
    if (node.tag == "script" || node.tag == "style") continue;
    // Keeps the words on both sides of a break apart; Collapsed merges the space with any
    // neighbours.
    if (node.tag == "br") out += u' ';
    // Pushed last first, so the first child is popped first and the text comes out in document
    // order.
    for (auto child = node.children.rbegin(); child != node.children.rend(); ++child)
      pending.push_back(*child);
  }
}

WString Collapsed(WStringView text) {
  WString out;
  bool space = false;
  for (WCHAR c : text) {
    if (IsSpace(c)) {
      // A space is only remembered here and written ahead of the next visible character. Leading
      // ones are dropped because out is still empty, trailing ones because nothing follows: "  a
      // b " gives "a b".
      space = !out.empty();
      continue;
    }
    if (space) out += u' ';
    space = false;
    out += c;
  }
  return out;
}

// A type outside this list, such as "month", becomes "text" in InputType, and IsTextBox then
// accepts it.
constexpr WStringView kInputTypes[] = {u"text",   u"password", u"search", u"checkbox", u"radio", u"button",
                                       u"submit", u"reset",    u"hidden", u"image",    u"file",  u"email",
                                       u"number", u"date",     u"url",    u"tel",      u"range", u"color"};

}  // namespace

WString InputType(const DomNode &input) {
  const WString type = AttributeLower(input, "type");
  for (WStringView known : kInputTypes)
    if (type == known) return type;
  return u"text";
}

WString ButtonType(const DomNode &button) {
  const WString type = AttributeLower(button, "type");
  return type == u"button" || type == u"reset" ? type : WString(u"submit");
}

bool IsTextBox(const DomNode &node) {
  if (node.Is("textarea")) return true;
  if (!node.Is("input")) return false;
  const WString type = InputType(node);
  return type == u"text" || type == u"password" || type == u"search" || type == u"email" || type == u"url" ||
         type == u"tel" || type == u"number";
}

bool IsCheckable(const DomNode &node) {
  if (!node.Is("input")) return false;
  const WString type = InputType(node);
  return type == u"checkbox" || type == u"radio";
}

bool IsButtonLike(const DomNode &node) {
  if (node.Is("button")) return true;
  if (!node.Is("input")) return false;
  const WString type = InputType(node);
  return type == u"button" || type == u"submit" || type == u"reset" || type == u"image";
}

namespace {

// The select's options as the tree's shape is now.
const OptionList &KeptOptions(const DomTree &tree, ElementId select) {
  OptionList &list = tree.optionLists[select];
  if (list.shape == tree.shape) return list;
  list = {tree.shape, {}, {}};
  for (ElementId child : tree[select].children) {
    if (tree[child].Is("option")) list.options.push_back(child);
    if (tree[child].Is("optgroup"))
      for (ElementId grandchild : tree[child].children)
        if (tree[grandchild].Is("option")) list.options.push_back(grandchild);
  }
  for (std::size_t i = 0; i < list.options.size(); ++i)
    list.indexes.emplace(list.options[i], static_cast<int>(i));
  return list;
}

}  // namespace

const std::vector<ElementId> &OptionsOf(const DomTree &tree, ElementId select) {
  static const std::vector<ElementId> kNone;
  if (!tree.IsElement(select)) return kNone;
  return KeptOptions(tree, select).options;
}

ElementId SelectOf(const DomTree &tree, ElementId option) {
  if (!tree.IsElement(option) || !tree[option].Is("option")) return kNoElement;
  ElementId parent = tree[option].parent;
  // Climbs a single optgroup, the same depth OptionsOf descends, so both agree on which options
  // belong to a select.
  if (parent != kNoElement && tree[parent].Is("optgroup")) parent = tree[parent].parent;
  return parent != kNoElement && tree[parent].Is("select") ? parent : kNoElement;
}

int OptionIndex(const DomTree &tree, ElementId option) {
  const ElementId select = SelectOf(tree, option);
  if (select == kNoElement) return -1;
  const OptionList &list = KeptOptions(tree, select);
  const auto found = list.indexes.find(option);
  return found == list.indexes.end() ? -1 : found->second;
}

bool IsMultiple(const DomNode &select) { return select.Has("multiple"); }

// A negative or unreadable size counts as 0, the same as none.
std::int32_t SelectSize(const DomNode &select) { return std::max(IntegerAttribute(select, "size", 0), 0); }

bool IsListBox(const DomNode &select) { return IsMultiple(select) || SelectSize(select) > 1; }

std::int32_t ListBoxRows(const DomNode &select) {
  const std::int32_t size = SelectSize(select);
  // A size of 500 is cut to 100, which bounds the height layout gives the box. A multiple select
  // of size 1 also gets four rows.
  return size > 1 ? std::min(size, 100) : 4;  // a multiple select without a size shows four rows
}

int SelectedIndex(const DomTree &tree, ElementId select) {
  const std::vector<ElementId> &options = OptionsOf(tree, select);
  for (std::size_t i = 0; i < options.size(); ++i)
    if (tree[options[i]].state.selected) return static_cast<int>(i);
  return -1;
}

void SelectOnly(DomTree &tree, ElementId select, int index) {
  const std::vector<ElementId> &options = OptionsOf(tree, select);
  for (std::size_t i = 0; i < options.size(); ++i)
    tree[options[i]].state.selected = static_cast<int>(i) == index;
}

void SetOptionSelected(DomTree &tree, ElementId option, bool selected) {
  const ElementId select = SelectOf(tree, option);
  // Only selecting in a single-choice select has to clear the others. Every other write sets the
  // one flag and then lets ResetSelectedness repair the select: with A and B in a pop-up and B
  // selected, unselecting B selects A.
  if (select != kNoElement && selected && !IsMultiple(tree[select])) {
    SelectOnly(tree, select, OptionIndex(tree, option));
    return;
  }
  tree[option].state.selected = selected;
  if (select != kNoElement) ResetSelectedness(tree, select);
}

void ResetSelectedness(DomTree &tree, ElementId select) {
  // A list box may stay with nothing selected; a pop-up select is left alone once it has a
  // selection.
  if (IsListBox(tree[select]) || SelectedIndex(tree, select) >= 0) return;
  for (ElementId option : OptionsOf(tree, select)) {
    // Options inside a disabled optgroup are passed over too. If none is enabled, the selected
    // index stays -1.
    if (!IsDisabled(tree, option)) {
      tree[option].state.selected = true;
      return;
    }
  }
}

void SetChecked(DomTree &tree, ElementId input, bool checked) {
  DomNode &node = tree[input];
  node.state.checked = checked;
  if (!checked || InputType(node) != u"radio") return;
  const WString *name = node.Attribute("name");
  // A radio button without a name has no group, so it unchecks nothing.
  if (!name || name->empty()) return;
  for (std::size_t i = 0; i < tree.nodes.size(); ++i) {
    DomNode &other = tree.nodes[i];
    if (static_cast<ElementId>(i) == input || !other.Is("input") || InputType(other) != u"radio") continue;
    if (const WString *otherName = other.Attribute("name"); otherName && *otherName == *name)
      other.state.checked = false;
  }
}

bool IsDisabled(const DomTree &tree, ElementId element) {
  for (ElementId id = element; id != kNoElement; id = tree[id].parent) {
    const DomNode &node = tree[id];
    // The tag test matters because InitialiseControls records the disabled attribute on any
    // element: a div carrying it must not disable the controls inside.
    if (node.state.disabled &&
        (node.Is("option") || node.Is("optgroup") || node.Is("select") || node.Is("input") ||
         node.Is("button") || node.Is("textarea") || node.Is("fieldset")))
      return true;
  }
  return false;
}

WString InnerText(const DomTree &tree, ElementId element) {
  WString raw;
  CollectText(tree, element, raw);
  return Collapsed(raw);
}

WString OptionValue(const DomTree &tree, ElementId option) {
  const WString *value = tree[option].Attribute("value");
  // A value attribute that is present but empty still wins over the text.
  return value ? *value : InnerText(tree, option);
}

WString ButtonLabel(const DomTree &tree, ElementId button) {
  const DomNode &node = tree[button];
  if (node.Is("button")) return InnerText(tree, button);
  // The attribute decides whether there is a label of its own, but the current state supplies it,
  // so a value written later shows.
  if (node.Has("value")) return node.state.value;
  const WString type = InputType(node);
  return type == u"reset" ? u"Reset" : type == u"submit" ? u"Submit" : u"";
}

std::int32_t MaxLength(const DomNode &node) {
  const std::int32_t length = IntegerAttribute(node, "maxlength", -1);
  // 0 is a real limit and is kept; any negative number means none.
  return length < 0 ? -1 : length;
}

void InitialiseControls(DomTree &tree, const std::vector<ElementId> &nodes) {
  for (ElementId id : nodes) {
    DomNode &node = tree[id];
    if (node.isText) continue;
    node.state.disabled = node.Has("disabled");
    node.state.checked = node.Has("checked");
    node.state.selected = node.Has("selected");
    if (node.Is("input") || node.Is("button")) {
      if (const WString *value = node.Attribute("value")) node.state.value = *value;
    }
  }
  for (ElementId id : nodes) {
    if (tree[id].Is("textarea")) tree[id].state.value = InnerText(tree, id);
    if (!tree[id].Is("select")) continue;
    // A single-choice select keeps the last option written as selected.
    if (!IsMultiple(tree[id])) {
      const std::vector<ElementId> &options = OptionsOf(tree, id);
      for (auto option = options.rbegin(); option != options.rend(); ++option) {
        if (tree[*option].state.selected) {
          SelectOnly(tree, id, OptionIndex(tree, *option));
          break;
        }
      }
    }
    ResetSelectedness(tree, id);
  }
  // Radio groups likewise keep the last checked button.
  for (std::size_t i = nodes.size(); i-- > 0;) {
    const ElementId id = nodes[i];
    if (tree[id].Is("input") && tree[id].state.checked && InputType(tree[id]) == u"radio") {
      bool laterChecked = false;
      const WString *name = tree[id].Attribute("name");
      for (std::size_t j = i + 1; name && !name->empty() && j < nodes.size(); ++j) {
        const DomNode &other = tree[nodes[j]];
        const WString *otherName = other.Attribute("name");
        laterChecked |= other.Is("input") && other.state.checked && InputType(other) == u"radio" &&
                        otherName && *otherName == *name;
      }
      if (laterChecked) tree[id].state.checked = false;
    }
  }
}

void InitialiseControls(DomTree &tree) {
  std::vector<ElementId> all(tree.nodes.size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<ElementId>(i);
  InitialiseControls(tree, all);
}

void InitialiseControls(DomTree &tree, ElementId root) {
  std::vector<ElementId> inside;
  std::vector<ElementId> pending(tree[root].children.rbegin(), tree[root].children.rend());
  while (!pending.empty()) {
    const ElementId next = pending.back();
    pending.pop_back();
    inside.push_back(next);
    pending.insert(pending.end(), tree[next].children.rbegin(), tree[next].children.rend());
  }
  InitialiseControls(tree, inside);
}

}  // namespace qx::host::engine::builtin
