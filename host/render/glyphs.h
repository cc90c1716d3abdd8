// Text drawn with a font: its width, its line height and its pixels, in the
// size and weight a style asks for. The same text and style always give the
// same widths and the same pixels, so pictures of a page can be compared.
//
// Off Windows the glyphs are DejaVu Sans (Debian's fonts-dejavu-core, the
// sans-serif font headless Chromium resolves here), rasterised by FreeType
// and blended into the picture by their coverage. Windows builds have no
// FreeType (Debian ships none for mingw): there every character is a solid
// block in a cell of a fixed share of the size, enough for rows that can be
// told apart and located.
#pragma once
#include <cstdint>

#include "host/render/picture.h"
#include "qxcom/wstring.h"

namespace qx::host::render {

struct TextStyle {
  std::int32_t size = 16;  // pixels per em
  bool bold = false;
  friend bool operator==(const TextStyle &, const TextStyle &) = default;
};

// The text of form controls: buttons, text boxes, selects and their lists.
inline constexpr TextStyle kControlText{13, false};

std::int32_t TextWidth(qx::com::WStringView text, const TextStyle &style = {});
// The height of a line of the style's text: the font's ascent and descent.
std::int32_t LineHeight(const TextStyle &style = {});
// Draws the text on a line whose top-left corner is (x, y), inside `clip`.
void DrawText(Picture &picture, qx::com::WStringView text, std::int32_t x, std::int32_t y, Colour colour,
              const Area &clip, const TextStyle &style = {});

}  // namespace qx::host::render
