/*
 * Draws a list from its ListFrame and answers which row lies under a point. Rows are painted over
 * the background and border, cut to the rows area, and the scroll bar comes last. RowAt reverses
 * the arithmetic of ListFrame::Row, so the two must change together.
 */
#include "host/render/list_picture.h"

#include <algorithm>

#include "host/render/glyphs.h"

namespace qx::host::render {
namespace {
constexpr std::int32_t kTextIndent = 4;
constexpr std::int32_t kSmallestThumb = 8;

bool Inside(const Area &a, std::int32_t x, std::int32_t y) {
  return x >= a.left && x < a.right && y >= a.top && y < a.bottom;
}

void DrawScrollBar(Picture &picture, const ListFrame &frame, const Palette &colours) {
  const Area bar = frame.ScrollBar();
  picture.Fill(bar, colours.face);
  const std::int32_t track = bar.bottom - bar.top;
  const std::int32_t content = std::max(frame.ContentHeight(), 1);
  // The thumb takes the share of the track that the view takes of the content: a track of 100 and
  // content of 400 give 25. Content of 2000 would give 5, which is raised to 8.
  const std::int32_t thumb = std::clamp(track * track / content, kSmallestThumb, track);
  const std::int32_t range = std::max(frame.MaxScroll(), 1);
  // Offset 0 puts the thumb at the top and MaxScroll puts it flush with the bottom. With track
  // 100, thumb 25 and range 300, offset 150 gives 75 * 150 / 300 = 37.
  const std::int32_t top = bar.top + (track - thumb) * frame.scrollOffset / range;
  picture.Fill({bar.left + 2, top, bar.right - 2, top + thumb}, colours.thumb);
}
}  // namespace

std::int32_t ListFrame::MaxScroll() const {
  const Area rows = RowsArea();
  return std::max(ContentHeight() - (rows.bottom - rows.top), 0);
}

std::int32_t ListFrame::RowAt(std::int32_t x, std::int32_t y) const {
  const Area rows = RowsArea();
  // The height test also guards the division below. With rows from 1, height 16 and offset 10, y =
  // 40 gives 49 / 16, row 3.
  if (!Inside(rows, x, y) || rowHeight <= 0) return -1;
  const std::int32_t index = (y - rows.top + scrollOffset) / rowHeight;
  return index < rowCount ? index : -1;
}

Picture DrawList(const ListFrame &frame, const std::vector<ListRow> &rows, const Palette &colours) {
  Picture picture(frame.width, frame.height, colours.window);
  picture.Frame({0, 0, frame.width, frame.height}, colours.border);
  const Area clip = frame.RowsArea();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Area row = frame.Row(static_cast<std::int32_t>(i));
    if (row.bottom <= clip.top || row.top >= clip.bottom) continue;
    const ListRow &item = rows[i];
    // Fill clips only to the picture, so a half-visible row is cut here to keep its highlight off
    // the border.
    if (item.highlighted)
      picture.Fill({row.left, std::max(row.top, clip.top), row.right, std::min(row.bottom, clip.bottom)},
                   colours.highlight);
    // The highlight wins over the disabled look.
    const Colour text = item.highlighted ? colours.highlightText
                        : item.disabled  ? colours.grayText
                                         : colours.windowText;
    DrawText(picture, item.text, row.left + kTextIndent,
             row.top + (frame.rowHeight - LineHeight(kControlText)) / 2, text, clip, kControlText);
  }
  if (frame.scrollBar) DrawScrollBar(picture, frame, colours);
  return picture;
}

}  // namespace qx::host::render
