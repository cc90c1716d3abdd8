/*
 * Lays out, scrolls and draws the open list of a select. The constructor fixes the window
 * rectangle and the number of rows in view; after that only Highlight changes what is seen, by
 * moving the highlight and the first row. Frame derives the geometry from that state on each call,
 * so nothing has to be refreshed when the highlight moves.
 */
#include "host/engine/popup_list.h"

#include <algorithm>

namespace qx::host::engine {

PopupList::PopupList(ElementId owner, const Rect &element, const Rect &screen, std::vector<Item> items,
                     int highlighted)
    : owner_(owner), items_(std::move(items)) {
  const int wanted = std::min(static_cast<int>(items_.size()), kMostRows);
  const std::int32_t below = screen.bottom - element.bottom;
  const std::int32_t above = element.top - screen.top;
  // With 30 items, 200 pixels below and 150 above, the wanted height is 20 * 18 + 2 = 362, yet the
  // list opens below because there is even less room above. It then shows (200 - 2) / 18 = 11
  // rows.
  above_ = wanted * kRowHeight + 2 > below && above > below;
  const std::int32_t room = above_ ? above : below;
  // The lower bound keeps one row even where there is no room. It drops to 0 for an empty list, so
  // that it does not exceed the upper bound, which std::clamp requires.
  rowsInView_ = std::clamp((room - 2) / kRowHeight, std::min(1, wanted), wanted);
  const std::int32_t height = rowsInView_ * kRowHeight + 2;
  screen_ = above_ ? Rect{element.left, element.top - height, element.right, element.top}
                   : Rect{element.left, element.bottom, element.right, element.bottom + height};
  Highlight(highlighted);
}

bool PopupList::Enabled(int index) const {
  return index >= 0 && index < static_cast<int>(items_.size()) &&
         !items_[static_cast<std::size_t>(index)].disabled;
}

// The search does not wrap. With no highlight (-1), a step of 1 starts at item 0, while a step of
// -1 starts at -2 and gives -1 at once.
int PopupList::NextEnabled(int step) const {
  for (int i = highlighted_ + step; i >= 0 && i < static_cast<int>(items_.size()); i += step)
    if (Enabled(i)) return i;
  return -1;
}

void PopupList::Highlight(int index) {
  // An index out of range clears the highlight and leaves the scroll position alone.
  highlighted_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
  if (highlighted_ < 0) return;
  if (highlighted_ < firstInView_) firstInView_ = highlighted_;
  // With 11 rows in view from item 0, highlighting item 15 makes item 5 the first, so 15 is the
  // last row in view.
  if (highlighted_ >= firstInView_ + rowsInView_) firstInView_ = highlighted_ - rowsInView_ + 1;
}

int PopupList::ItemAt(Point inPopup) const { return Frame().RowAt(inPopup.x, inPopup.y); }

qx::host::render::ListFrame PopupList::Frame() const {
  qx::host::render::ListFrame frame;
  frame.width = screen_.Width();
  frame.height = screen_.Height();
  frame.rowHeight = kRowHeight;
  frame.rowCount = static_cast<std::int32_t>(items_.size());
  frame.scrollOffset = firstInView_ * kRowHeight;
  frame.scrollBar = frame.rowCount > rowsInView_;
  return frame;
}

PopupState PopupList::State() const {
  PopupState state;
  state.owner = owner_;
  state.screen = screen_;
  state.highlighted = highlighted_;
  state.firstInView = firstInView_;
  state.above = above_;
  const qx::host::render::ListFrame frame = Frame();
  if (frame.scrollBar) {
    const qx::host::render::Area bar = frame.ScrollBar();
    state.scrollBar = Rect{bar.left, bar.top, bar.right, bar.bottom};
  }
  for (std::size_t i = 0; i < items_.size(); ++i) {
    PopupItem item;
    item.text = items_[i].text;
    item.disabled = items_[i].disabled;
    const int index = static_cast<int>(i);
    item.inView = index >= firstInView_ && index < firstInView_ + rowsInView_;
    if (item.inView) {
      const qx::host::render::Area row = frame.Row(index);
      item.rect = {row.left, row.top, row.right, row.bottom};
    }
    state.items.push_back(std::move(item));
  }
  return state;
}

qx::host::render::Picture PopupList::Draw(const qx::host::render::Palette &colours) const {
  std::vector<qx::host::render::ListRow> rows;
  // Items out of view are passed too, because the frame counts and scrolls over the whole list.
  for (std::size_t i = 0; i < items_.size(); ++i)
    rows.push_back({items_[i].text, static_cast<int>(i) == highlighted_, items_[i].disabled});
  return qx::host::render::DrawList(Frame(), rows, colours);
}

}  // namespace qx::host::engine
