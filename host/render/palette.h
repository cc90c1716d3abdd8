// The colours a picture is drawn with, as 0x00BBGGRR values (red in the low
// byte, the layout of the system's colour values). The desktop passes the
// system's colours; the defaults are those of a plain light theme.
#pragma once
#include <cstdint>

namespace qx::host::render {

using Colour = std::uint32_t;

constexpr Colour Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return static_cast<Colour>(r) | (static_cast<Colour>(g) << 8) | (static_cast<Colour>(b) << 16);
}

struct Palette {
  Colour window = Rgb(255, 255, 255);
  Colour windowText = Rgb(0, 0, 0);
  Colour highlight = Rgb(51, 153, 255);
  Colour highlightText = Rgb(255, 255, 255);
  Colour grayText = Rgb(160, 160, 160);
  Colour face = Rgb(225, 225, 225);  // buttons, scroll bars
  Colour border = Rgb(122, 122, 122);
  Colour thumb = Rgb(190, 190, 190);
  Colour link = Rgb(0, 0, 238);
};

}  // namespace qx::host::render
