/*
 * Paints the view of a page from its layout and node state, then cuts the asked area out of it.
 * Text runs go down first and controls after them in node order, so a control's fill covers text
 * that lies under it. Text runs carry page coordinates and have the scroll taken off here, while
 * BoxOf answers in view coordinates already. The open pop-up is not part of that picture; its list
 * draws it separately.
 */
#include "host/engine/builtin/page_pictures.h"

#include "host/engine/builtin/form_controls.h"
#include "host/render/glyphs.h"
#include "host/render/list_picture.h"

namespace qx::host::engine::builtin {
namespace {

using qx::com::WString;
using qx::host::render::Area;
using qx::host::render::Colour;
using qx::host::render::DrawList;
using qx::host::render::DrawText;
using qx::host::render::ListRow;
using qx::host::render::Palette;
using qx::host::render::Picture;

constexpr std::int32_t kTextInset = 4;

Area AreaOf(const Rect &r) { return {r.left, r.top, r.right, r.bottom}; }
Area Inset(const Area &a, std::int32_t by) { return {a.left + by, a.top + by, a.right - by, a.bottom - by}; }

// Looks at the node itself first, then at each ancestor; starting from kNoElement answers false.
bool InLink(const DomTree &tree, ElementId id) {
  for (; id != kNoElement; id = tree[id].parent)
    if (tree[id].Is("a")) return true;
  return false;
}

// Text wider than the box is cut at both ends when centred, since x then falls left of the box,
// and at the right otherwise. A 40 wide text centred in a box from 0 to 100 starts at (100 - 40) /
// 2 = 30. The clip stops one pixel short of the box on each side, which keeps a label off its
// frame.
void DrawLabel(Picture &picture, const WString &text, const Area &box, Colour colour, bool centred) {
  using qx::host::render::kControlText;
  const std::int32_t width = qx::host::render::TextWidth(text, kControlText);
  const std::int32_t x = centred ? box.left + (box.right - box.left - width) / 2 : box.left + kTextInset;
  const std::int32_t y = box.top + (box.bottom - box.top - qx::host::render::LineHeight(kControlText)) / 2;
  DrawText(picture, text, x, y, colour, Inset(box, 1), kControlText);
}

// Row i stands for option i of OptionsOf, disabled ones included.
std::vector<ListRow> SelectedRowsOf(const DomTree &tree, ElementId select) {
  std::vector<ListRow> rows;
  const std::vector<ElementId> &options = OptionsOf(tree, select);
  for (std::size_t i = 0; i < options.size(); ++i) {
    rows.push_back(
        {InnerText(tree, options[i]), tree[options[i]].state.selected, IsDisabled(tree, options[i])});
  }
  return rows;
}

void DrawControl(Picture &picture, const PageModel &page, ElementId id, const Palette &colours) {
  const DomTree &tree = page.Tree();
  const DomNode &node = tree[id];
  const Area box = AreaOf(page.BoxOf(id));
  const Colour text = IsDisabled(tree, id) ? colours.grayText : colours.windowText;
  if (node.Is("select")) {
    if (IsListBox(node)) {
      picture.Draw(DrawList(page.ListFrameOf(id), SelectedRowsOf(tree, id), colours), box.left, box.top,
                   {0, 0, picture.Width(), picture.Height()});
      return;
    }
    picture.Fill(box, colours.window);
    picture.Frame(box, colours.border);
    picture.Fill({box.right - 1 - kArrowWidth, box.top + 1, box.right - 1, box.bottom - 1}, colours.face);
    // The arrow's mark hangs from the top right corner: with right at 100 and top at 20 it fills
    // 86 to 92 across and 29 to 33 down.
    picture.Fill({box.right - 14, box.top + 9, box.right - 8, box.top + 13}, text);
    // Negative when no option is chosen, and the field then stays blank.
    const int selected = SelectedIndex(tree, id);
    if (selected >= 0)
      DrawLabel(picture, InnerText(tree, OptionsOf(tree, id)[static_cast<std::size_t>(selected)]),
                {box.left, box.top, box.right - kArrowWidth, box.bottom}, text, false);
    return;
  }
  if (IsCheckable(node)) {
    picture.Fill(box, colours.window);
    picture.Frame(box, colours.border);
    if (node.state.checked) picture.Fill(Inset(box, 3), text);
    return;
  }
  if (IsButtonLike(node)) {
    picture.Fill(box, colours.face);
    picture.Frame(box, colours.border);
    DrawLabel(picture, ButtonLabel(tree, id), box, text, true);
    return;
  }
  picture.Fill(box, colours.window);
  picture.Frame(box, colours.border);
  WString shown = node.state.value;
  // One asterisk for each UTF-16 unit; shown is a copy, so the node keeps its real value.
  if (node.Is("input") && InputType(node) == u"password") shown.assign(shown.size(), u'*');
  DrawLabel(picture, shown, box, text, false);
}

}  // namespace

Picture DrawPageArea(const PageModel &page, const Rect &area, const Palette &colours) {
  const Placement &view = page.Placed();
  Picture whole(view.viewWidth, view.viewHeight, colours.window);
  const DomTree &tree = page.Tree();
  const std::vector<bool> &invisible = page.Laid().invisible;
  for (const TextRun &run : page.Laid().texts) {
    if (invisible[static_cast<std::size_t>(run.owner)]) continue;
    const ElementId parent = tree[run.owner].parent;
    // A colour from the run's own look wins, even inside a link.
    const Colour colour = run.look.colour        ? *run.look.colour
                          : InLink(tree, parent) ? colours.link
                                                 : colours.windowText;
    DrawText(whole, run.text, run.rect.left, run.rect.top - page.PageScrollTop(), colour,
             {0, 0, whole.Width(), whole.Height()}, run.look.style);
  }
  for (std::size_t i = 0; i < tree.nodes.size(); ++i) {
    const auto id = static_cast<ElementId>(i);
    const DomNode &node = tree[id];
    if (page.BoxOf(id).Empty() || invisible[i]) continue;
    if (node.Is("hr")) whole.Fill(AreaOf(page.BoxOf(id)), colours.border);
    if (node.Is("select") || node.Is("textarea") || node.Is("button") ||
        (node.Is("input") && InputType(node) != u"hidden"))
      DrawControl(whole, page, id, colours);
  }
  return whole.Cut(AreaOf(area), colours.window);
}

Picture DrawPopup(const PageModel &page, const Palette &colours) {
  const PopupList *popup = page.OpenList();
  return popup ? popup->Draw(colours) : Picture();
}

}  // namespace qx::host::engine::builtin
