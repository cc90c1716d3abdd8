#include <algorithm>

#include "host/render/glyphs.h"

namespace qx::host::render {
namespace {
// A cell is half the size wide and the line high; its block leaves a column
// on each side and a quarter of the line above and below, so neighbouring
// characters and lines stay apart.
std::int32_t CellWidth(const TextStyle &style) { return std::max(style.size / 2, 2); }
}  // namespace

std::int32_t TextWidth(qx::com::WStringView text, const TextStyle &style) {
  return static_cast<std::int32_t>(text.size()) * CellWidth(style);
}

std::int32_t LineHeight(const TextStyle &style) { return style.size + style.size / 8; }

void DrawText(Picture &picture, qx::com::WStringView text, std::int32_t x, std::int32_t y, Colour colour,
              const Area &clip, const TextStyle &style) {
  const std::int32_t cellWidth = CellWidth(style);
  const std::int32_t line = LineHeight(style);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u' ' || text[i] == u'\u00A0') continue;
    const std::int32_t cell = x + static_cast<std::int32_t>(i) * cellWidth;
    if (cell >= clip.right) break;
    picture.Fill({std::max(cell + 1, clip.left), std::max(y + line / 4, clip.top),
                  std::min(cell + cellWidth - 1, clip.right), std::min(y + line - line / 4, clip.bottom)},
                 colour);
  }
}

}  // namespace qx::host::render
