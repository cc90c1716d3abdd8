// The picture of a list of rows: a select's pop-up or a list box. The
// geometry is ListFrame's alone, so whoever hit-tests the rows (the engine)
// and whoever draws them agree to the pixel.
#pragma once
#include <cstdint>
#include <vector>

#include "host/render/picture.h"
#include "qxcom/wstring.h"

namespace qx::host::render {

inline constexpr std::int32_t kScrollBarWidth = 16;

struct ListFrame {
  std::int32_t width = 0;  // with the one-pixel border
  std::int32_t height = 0;
  std::int32_t rowHeight = 16;
  std::int32_t rowCount = 0;
  std::int32_t scrollOffset = 0;  // pixels of the rows scrolled out at the top
  bool scrollBar = false;

  Area Client() const { return {1, 1, width - 1, height - 1}; }
  Area RowsArea() const {
    Area a = Client();
    if (scrollBar) a.right -= kScrollBarWidth;
    return a;
  }
  Area ScrollBar() const {
    Area a = Client();
    a.left = a.right - kScrollBarWidth;
    return a;
  }
  // Unclipped: a row scrolled out of view lies outside the client area.
  Area Row(std::int32_t index) const {
    const Area rows = RowsArea();
    const std::int32_t top = rows.top + index * rowHeight - scrollOffset;
    return {rows.left, top, rows.right, top + rowHeight};
  }
  std::int32_t ContentHeight() const { return rowCount * rowHeight; }
  std::int32_t MaxScroll() const;
  // The row under a point of the list, or -1 (border, scroll bar, no row).
  std::int32_t RowAt(std::int32_t x, std::int32_t y) const;
};

struct ListRow {
  qx::com::WString text;
  bool highlighted = false;
  bool disabled = false;
};

Picture DrawList(const ListFrame &frame, const std::vector<ListRow> &rows, const Palette &colours);

}  // namespace qx::host::render
