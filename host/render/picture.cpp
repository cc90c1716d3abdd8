/*
 * Holds the pixel operations behind all drawing here. Fill and Draw first reduce their area to the
 * picture and Blend tests its one pixel, since the pixel access itself checks no bounds. Frame is
 * built on Fill, and Cut on Draw.
 */
#include "host/render/picture.h"

#include <algorithm>

namespace qx::host::render {
namespace {
// An area wholly outside comes back with its right at or before its left, or its bottom at or
// above its top, and the callers' loops then do nothing.
Area Clipped(const Area &area, std::int32_t width, std::int32_t height) {
  return {std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, width),
          std::min(area.bottom, height)};
}
}  // namespace

// The pixel count uses the members already raised to zero, so a negative size gives an empty
// picture. This relies on width_ and height_ being declared before pixels_.
Picture::Picture(std::int32_t width, std::int32_t height, Colour background)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), background) {}

void Picture::Fill(const Area &area, Colour colour) {
  const Area a = Clipped(area, width_, height_);
  for (std::int32_t y = a.top; y < a.bottom; ++y)
    for (std::int32_t x = a.left; x < a.right; ++x) pixels_[Index(x, y)] = colour;
}

void Picture::Frame(const Area &area, Colour colour) {
  // Without this an empty area would still get lines, as each edge below is made one pixel thick.
  if (area.right <= area.left || area.bottom <= area.top) return;
  Fill({area.left, area.top, area.right, area.top + 1}, colour);
  Fill({area.left, area.bottom - 1, area.right, area.bottom}, colour);
  Fill({area.left, area.top, area.left + 1, area.bottom}, colour);
  Fill({area.right - 1, area.top, area.right, area.bottom}, colour);
}

void Picture::Blend(std::int32_t x, std::int32_t y, Colour colour, std::uint8_t coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage == 0) return;
  Colour &pixel = pixels_[Index(x, y)];
  Colour blended = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t under = (pixel >> shift) & 0xFF;
    const std::uint32_t over = (colour >> shift) & 0xFF;
    // Adding 127 rounds to the nearest value: 10 under 0 at coverage 110 gives (1450 + 127) / 255
    // = 6, not 5. Coverage 255 gives exactly the new colour.
    blended |= ((under * (255u - coverage) + over * coverage + 127u) / 255u) << shift;
  }
  pixel = blended;
}

void Picture::Draw(const Picture &other, std::int32_t x, std::int32_t y, const Area &clip) {
  // The overlap of the other picture, the clip and this picture, so both the pixel read and the
  // pixel written exist.
  const Area target =
      Clipped({std::max(x, clip.left), std::max(y, clip.top), std::min(x + other.width_, clip.right),
               std::min(y + other.height_, clip.bottom)},
              width_, height_);
  for (std::int32_t ty = target.top; ty < target.bottom; ++ty)
    for (std::int32_t tx = target.left; tx < target.right; ++tx)
      pixels_[Index(tx, ty)] = other.At(tx - x, ty - y);
}

Picture Picture::Cut(const Area &area, Colour outside) const {
  Picture cut(area.right - area.left, area.bottom - area.top, outside);
  // Shifting by the area's corner brings it to (0, 0). With left = -5 the first source column
  // lands on column 5, and columns 0 to 4 keep `outside`.
  cut.Draw(*this, -area.left, -area.top, {0, 0, cut.width_, cut.height_});
  return cut;
}

}  // namespace qx::host::render
