#include "host/engine/builtin/layout.h"

#include <algorithm>
#include <optional>

#include "host/engine/builtin/form_controls.h"
#include "host/engine/builtin/page_styles.h"
#include "host/engine/builtin/text_style.h"
#include "host/render/glyphs.h"

namespace qx::host::engine::builtin {
namespace {

using qx::com::WString;
using qx::host::render::kControlText;
using qx::host::render::kScrollBarWidth;
using qx::host::render::LineHeight;
using qx::host::render::TextWidth;

constexpr std::int32_t kLineHeight = 18;
constexpr std::int32_t kBodyMargin = 8;
constexpr std::int32_t kBlockMargin = 8;
constexpr std::int32_t kIndent = 24;
// A line around a control leaves a pixel above and below it.
constexpr std::int32_t kControlLeading = 2;

// Any tag not listed flows inline, unknown ones included.
bool IsBlockTag(const std::string &tag) {
  static constexpr std::string_view kBlocks[] = {
      "html",   "body",  "div",   "p",       "form",   "fieldset", "h1",         "h2",
      "h3",     "h4",    "h5",    "h6",      "ul",     "ol",       "li",         "table",
      "tbody",  "thead", "tfoot", "tr",      "td",     "th",       "section",    "header",
      "footer", "nav",   "main",  "article", "aside",  "pre",      "blockquote", "hr",
      "dl",     "dt",    "dd",    "address", "center", "legend",   "caption",    "figure"};
  return std::find(std::begin(kBlocks), std::end(kBlocks), tag) != std::end(kBlocks);
}

bool HasMargins(const std::string &tag) {
  // The digit test admits h1 to h6 and keeps "hr" out.
  return tag == "p" || (tag.size() == 2 && tag[0] == 'h' && tag[1] >= '1' && tag[1] <= '6') || tag == "ul" ||
         tag == "ol" || tag == "dl" || tag == "blockquote" || tag == "pre" || tag == "fieldset";
}

bool IsIndented(const std::string &tag) {
  return tag == "ul" || tag == "ol" || tag == "blockquote" || tag == "dd";
}

// Content that never shows, with all it holds.
bool NeverShown(const DomNode &node) {
  if (node.isText) return false;
  static constexpr std::string_view kNeverShown[] = {"head", "script",   "style",    "title",  "meta",
                                                     "link", "noscript", "template", "option", "optgroup"};
  if (std::find(std::begin(kNeverShown), std::end(kNeverShown), node.tag) != std::end(kNeverShown))
    return true;
  return node.Has("hidden") || (node.Is("input") && InputType(node) == u"hidden");
}

std::int32_t LongestOption(const DomTree &tree, ElementId select) {
  std::int32_t longest = 0;
  for (ElementId option : OptionsOf(tree, select))
    longest = std::max(longest, TextWidth(InnerText(tree, option), kControlText));
  return std::min(longest, 2000);
}

// The fixed size of a control or picture, or nothing for a flowing element.
std::optional<Point> AtomicSize(const DomTree &tree, ElementId id) {
  const DomNode &node = tree[id];
  if (node.Is("input")) {
    const WString type = InputType(node);
    if (type == u"checkbox" || type == u"radio") return Point{13, 13};
    if (IsButtonLike(node)) return Point{TextWidth(ButtonLabel(tree, id), kControlText) + 16, kControlHeight};
    if (type == u"file") return Point{240, kControlHeight};
    return Point{160, kControlHeight};
  }
  if (node.Is("button"))
    return Point{std::min(TextWidth(ButtonLabel(tree, id), kControlText), 2000) + 16, kControlHeight};
  if (node.Is("textarea")) return Point{200, 40};
  if (node.Is("img")) return Point{24, 24};
  if (node.Is("select")) {
    const std::int32_t text = LongestOption(tree, id);
    if (!IsListBox(node)) return Point{std::max(text + 10 + kArrowWidth, 40), kControlHeight};
    const std::int32_t rows = ListBoxRows(node);
    const bool scrolls = static_cast<std::int32_t>(OptionsOf(tree, id).size()) > rows;
    return Point{std::max(text + 10, 30) + (scrolls ? kScrollBarWidth : 0), rows * kListRowHeight + 2};
  }
  return std::nullopt;
}

class LayoutBuilder {
 public:
  LayoutBuilder(const DomTree &tree, Layout &layout)
      : tree_(tree), layout_(layout), showing_(ShowingOf(tree)) {
    layout_.invisible.resize(tree.nodes.size());
    for (std::size_t i = 0; i < showing_.size(); ++i) layout_.invisible[i] = !showing_[i].visible;
  }

  // Lays out a block's children in [x, x + width) from y; answers the bottom.
  std::int32_t Children(ElementId block, std::int32_t x, std::int32_t y, std::int32_t width) {
    for (ElementId child : tree_[block].children) {
      const DomNode &node = tree_[child];
      if (IsHidden(child)) continue;
      if (!node.isText && IsBlockTag(node.tag)) {
        y = Lines(block, x, y, width);
        y = Block(child, x, y, width);
      } else {
        run_.push_back(child);
      }
    }
    return Lines(block, x, y, width);
  }

  std::int32_t Block(ElementId id, std::int32_t x, std::int32_t y, std::int32_t width) {
    const std::string &tag = tree_[id].tag;
    const std::int32_t margin = HasMargins(tag) ? kBlockMargin : 0;
    const std::int32_t indent = IsIndented(tag) ? kIndent : 0;
    // Margins add up instead of merging, so two paragraphs in a row stand 16 apart. A list at y
    // 100 with width 400 starts at 108 and gives its children 376, though its own box spans the
    // full 400.
    const std::int32_t top = y + margin;
    std::int32_t bottom = Children(id, x + indent, top, std::max(width - indent, 0));
    if (tag == "hr") bottom = top + 2;
    layout_.boxes[static_cast<std::size_t>(id)] = {x, top, x + width, bottom};
    return bottom + margin;
  }

 private:
  struct Item {
    ElementId owner = kNoElement;  // the text node or the control
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool space = false;
    bool lineBreak = false;
    bool control = false;
    std::size_t begin = 0;  // the word, for a text
    std::size_t length = 0;
    TextLook look{};
  };

  void Collect(ElementId id, std::vector<Item> &items) {
    const DomNode &node = tree_[id];
    if (IsHidden(id)) return;
    if (node.isText) {
      const TextLook look = TextLookOf(tree_, id);
      const std::int32_t height = LineHeight(look.style);
      std::size_t i = 0;
      const auto isSpace = [](WCHAR c) {
        return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
      };
      while (i < node.text.size()) {
        if (isSpace(node.text[i])) {
          while (i < node.text.size() && isSpace(node.text[i])) ++i;
          items.push_back(
              {.owner = id, .width = TextWidth(u" ", look.style), .height = height, .space = true});
          continue;
        }
        std::size_t end = i;
        while (end < node.text.size() && !isSpace(node.text[end])) ++end;
        items.push_back({.owner = id,
                         .width = TextWidth(qx::com::WStringView(node.text).substr(i, end - i), look.style),
                         .height = height,
                         .begin = i,
                         .length = end - i,
                         .look = look});
        i = end;
      }
      return;
    }
    if (node.tag == "br") {
      items.push_back({.owner = id, .height = LineHeight(TextLookOf(tree_, id).style), .lineBreak = true});
      return;
    }
    if (const std::optional<Point> size = AtomicSize(tree_, id)) {
      items.push_back({.owner = id, .width = size->x, .height = size->y, .control = true});
      return;
    }
    for (ElementId child : node.children) Collect(child, items);
  }

  // Flows the pending inline run into lines; answers the bottom.
  std::int32_t Lines(ElementId container, std::int32_t x, std::int32_t y, std::int32_t width) {
    std::vector<Item> items;
    for (ElementId id : run_) Collect(id, items);
    run_.clear();
    std::size_t start = 0;
    while (start < items.size()) {
      // Spaces at the start of a line do not show.
      while (start < items.size() && items[start].space) ++start;
      if (start == items.size()) break;
      std::size_t end = start;
      std::int32_t used = 0;
      std::int32_t height = kLineHeight;
      while (end < items.size()) {
        const Item &item = items[end];
        if (item.lineBreak) {
          ++end;
          break;
        }
        if (used + item.width > width && used > 0 && !item.space) break;
        used += item.width;
        height = std::max(height, item.height + (item.control ? kControlLeading : 0));
        ++end;
      }
      std::int32_t cursor = x;
      for (std::size_t i = start; i < end; ++i) {
        const Item &item = items[i];
        const std::int32_t top = y + (height - item.height) / 2;
        const Rect rect{cursor, top, cursor + item.width, top + item.height};
        cursor += item.width;
        if (item.space) continue;
        Place(container, item.owner, rect);
        if (item.length)
          layout_.texts.push_back(
              {item.owner, rect, tree_[item.owner].text.substr(item.begin, item.length), item.look});
      }
      y += height;
      start = end;
    }
    return y;
  }

  // The item's box, and the box around items of every inline ancestor.
  void Place(ElementId container, ElementId owner, const Rect &rect) {
    // Stops short of the container, whose box Block sets itself.
    for (ElementId id = owner; id != kNoElement && id != container; id = tree_[id].parent) {
      Rect &box = layout_.boxes[static_cast<std::size_t>(id)];
      // An empty box has not been placed yet and takes the rectangle as it is; later items enlarge
      // it, so an inline element spread over two lines ends up covering both.
      box = box.Empty() ? rect
                        : Rect{std::min(box.left, rect.left), std::min(box.top, rect.top),
                               std::max(box.right, rect.right), std::max(box.bottom, rect.bottom)};
    }
  }

  bool IsHidden(ElementId id) const {
    return NeverShown(tree_[id]) || !showing_[static_cast<std::size_t>(id)].displayed;
  }

  const DomTree &tree_;
  Layout &layout_;
  std::vector<Showing> showing_;
  std::vector<ElementId> run_;
};

}  // namespace

Layout LayOut(const DomTree &tree, std::int32_t viewWidth) {
  Layout layout;
  // Sized before the builder runs; nodes never placed, such as hidden ones, keep their default
  // box.
  layout.boxes.resize(tree.nodes.size());
  if (tree.nodes.empty()) return layout;
  LayoutBuilder builder(tree, layout);
  // The root holds head and body; body keeps its margin inside the root.
  std::int32_t bottom = 0;
  for (ElementId child : tree[0].children) {
    if (tree[child].Is("body")) {
      // A view 800 wide gives the body x 8 and width 784, so it ends at 792.
      bottom = builder.Block(child, kBodyMargin, kBodyMargin, std::max(viewWidth - 2 * kBodyMargin, 0));
      Rect &body = layout.boxes[static_cast<std::size_t>(child)];
      body.bottom = std::max(body.bottom, body.top);
      bottom = body.bottom + kBodyMargin;
    }
  }
  layout.boxes[0] = {0, 0, viewWidth, bottom};
  layout.contentHeight = bottom;
  return layout;
}

qx::host::render::ListFrame ListBoxFrame(const DomTree &tree, ElementId select, const Rect &box) {
  const DomNode &node = tree[select];
  qx::host::render::ListFrame frame;
  frame.width = box.Width();
  frame.height = box.Height();
  frame.rowHeight = kListRowHeight;
  frame.rowCount = static_cast<std::int32_t>(OptionsOf(tree, select).size());
  frame.scrollBar = frame.rowCount > ListBoxRows(node);
  // Set after the other fields, since the limit comes from the frame itself. The clamp applies to
  // the frame alone and leaves the stored scrollTop untouched.
  frame.scrollOffset = std::clamp(node.state.scrollTop, 0, frame.MaxScroll());
  return frame;
}

}  // namespace qx::host::engine::builtin
