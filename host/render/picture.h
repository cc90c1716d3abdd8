// A picture as pixels, row by row from the top, each a 0x00BBGGRR colour.
// Drawing is clipped to the picture, so a caller may draw past its edges.
#pragma once
#include <cstdint>
#include <vector>

#include "host/render/palette.h"

namespace qx::host::render {

struct Area {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;  // outside, as the bottom
  std::int32_t bottom = 0;
};

class Picture {
 public:
  Picture() = default;
  Picture(std::int32_t width, std::int32_t height, Colour background);

  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }
  Colour At(std::int32_t x, std::int32_t y) const { return pixels_[Index(x, y)]; }

  void Fill(const Area &area, Colour colour);
  void Frame(const Area &area, Colour colour);  // one pixel inside the area's edge
  // Covers the pixel by `coverage` 255ths of the colour; outside, nothing.
  void Blend(std::int32_t x, std::int32_t y, Colour colour, std::uint8_t coverage);
  // Another picture with its top-left corner at (x, y); `clip` bounds it.
  void Draw(const Picture &other, std::int32_t x, std::int32_t y, const Area &clip);
  // The part of the picture inside the area; outside pixels are `outside`.
  Picture Cut(const Area &area, Colour outside) const;

  friend bool operator==(const Picture &, const Picture &) = default;

 private:
  std::size_t Index(std::int32_t x, std::int32_t y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
  }
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::vector<Colour> pixels_;
};

}  // namespace qx::host::render
