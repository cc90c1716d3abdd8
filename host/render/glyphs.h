// Text as glyph blocks: every character takes a cell of kGlyphWidth by
// kTextHeight pixels, and every visible character is a solid block inside its
// cell. Enough for a picture whose rows can be told apart and located.
#pragma once
#include <cstdint>

#include "host/render/picture.h"
#include "qxcom/wstring.h"

namespace qx::host::render {

inline constexpr std::int32_t kGlyphWidth = 8;
inline constexpr std::int32_t kTextHeight = 16;

std::int32_t TextWidth(qx::com::WStringView text);
// Draws the text with its first cell's top-left corner at (x, y), inside `clip`.
void DrawText(Picture &picture, qx::com::WStringView text, std::int32_t x, std::int32_t y, Colour colour,
              const Area &clip);

}  // namespace qx::host::render
