#include "host/render/glyphs.h"

#include <algorithm>

namespace qx::host::render {
namespace {
// A block leaves a column on each side and a few rows above and below, so
// neighbouring characters and lines stay apart.
constexpr std::int32_t kBlockInsetX = 1;
constexpr std::int32_t kBlockTop = 4;
constexpr std::int32_t kBlockBottom = 13;
}  // namespace

std::int32_t TextWidth(qx::com::WStringView text) {
  return static_cast<std::int32_t>(text.size()) * kGlyphWidth;
}

void DrawText(Picture &picture, qx::com::WStringView text, std::int32_t x, std::int32_t y, Colour colour,
              const Area &clip) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u' ' || text[i] == u'\u00A0') continue;
    const std::int32_t cell = x + static_cast<std::int32_t>(i) * kGlyphWidth;
    if (cell >= clip.right) break;
    picture.Fill(
        {std::max(cell + kBlockInsetX, clip.left), std::max(y + kBlockTop, clip.top),
         std::min(cell + kGlyphWidth - kBlockInsetX, clip.right), std::min(y + kBlockBottom, clip.bottom)},
        colour);
  }
}

}  // namespace qx::host::render
