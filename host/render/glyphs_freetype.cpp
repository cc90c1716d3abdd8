/*
 * Measures and draws text through FreeType, rasterising each glyph once and keeping it. TextWidth
 * and DrawText share WalkText, which splits the text into characters and sums their advances in
 * font units, so measured and drawn positions agree. Both hold the lock of Fonts for the whole
 * walk, because rasterising changes the shared faces and the glyph map.
 */
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "host/render/glyphs.h"

namespace qx::host::render {
namespace {

// Debian's fonts-dejavu-core installs them here.
constexpr const char *kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char *kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The advance does not depend on the size, while the other fields are pixels at one size. Coverage
// holds the rows from the top, `width` bytes each without padding, so a pixel is at row * width +
// column.
struct Glyph {
  FT_Fixed advance = 0;  // font units
  std::int32_t left = 0;
  std::int32_t top = 0;  // above the baseline
  std::int32_t width = 0;
  std::int32_t rows = 0;
  std::vector<std::uint8_t> coverage;
};

// The two faces and every glyph drawn so far, kept to the process's end (a
// picture may be drawn as late as a static object goes). Pages are drawn on
// any thread, so one lock guards it.
class Fonts {
 public:
  // The fonts are opened at the first use. If one cannot be read the constructor throws, and the
  // next call tries again.
  static Fonts &Instance() {
    static Fonts fonts;
    return fonts;
  }

  std::unique_lock<std::mutex> Lock() { return std::unique_lock<std::mutex>(mutex_); }
  FT_Face Face(bool bold) const { return bold ? bold_ : regular_; }

  const Glyph &GlyphOf(char32_t character, const TextStyle &style) {
    // Weight, size and character together pick a glyph. A map's elements stay in place when others
    // are added, so a returned reference outlasts later calls. A glyph that failed to render is
    // kept too and not tried again.
    const auto key = std::make_tuple(style.bold, style.size, character);
    auto found = glyphs_.find(key);
    if (found == glyphs_.end()) found = glyphs_.emplace(key, Rasterise(character, style)).first;
    return found->second;
  }

 private:
  Fonts() {
    if (FT_Init_FreeType(&library_)) throw std::runtime_error("FreeType cannot start.");
    regular_ = Open(kRegularFont);
    bold_ = Open(kBoldFont);
  }

  FT_Face Open(const char *file) {
    FT_Face face = nullptr;
    if (FT_New_Face(library_, file, 0, &face))
      throw std::runtime_error(std::string("The font ") + file +
                               " cannot be read; Debian's fonts-dejavu-core installs it.");
    return face;
  }

  Glyph Rasterise(char32_t character, const TextStyle &style) {
    const FT_Face face = Face(style.bold);
    // A character the font lacks gives index 0, the font's missing-glyph shape, so it is still
    // drawn and takes up room.
    const FT_UInt index = FT_Get_Char_Index(face, character);
    Glyph glyph;
    (void)FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &glyph.advance);
    // On failure the glyph goes back without coverage but with the advance read above, so the
    // character is blank and those after it keep their places. Embedded bitmaps are passed over,
    // so the outline is rendered to one coverage byte per pixel.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(style.size)) ||
        FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT))
      return glyph;
    const FT_Bitmap &bitmap = face->glyph->bitmap;
    glyph.left = face->glyph->bitmap_left;
    glyph.top = face->glyph->bitmap_top;
    glyph.width = static_cast<std::int32_t>(bitmap.width);
    glyph.rows = static_cast<std::int32_t>(bitmap.rows);
    for (std::int32_t row = 0; row < glyph.rows; ++row) {
      // Rows in FreeType's buffer lie `pitch` bytes apart, which can be more than the width, so
      // each is copied alone. The copy is needed because the next glyph loaded into the face
      // replaces the buffer.
      const unsigned char *line = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
      glyph.coverage.insert(glyph.coverage.end(), line, line + glyph.width);
    }
    return glyph;
  }

  std::mutex mutex_;
  FT_Library library_ = nullptr;
  FT_Face regular_ = nullptr;
  FT_Face bold_ = nullptr;
  std::map<std::tuple<bool, std::int32_t, char32_t>, Glyph> glyphs_;
};

// Rounds to the nearest pixel. Callers pass a sum of advances, so rounding errors do not add up:
// with 2048 units per em at size 16, three advances of 1000 units give 23.4, so 23, where rounding
// each to 8 first would give 24.
std::int32_t Pixels(FT_Face face, double units, const TextStyle &style) {
  return static_cast<std::int32_t>(std::lround(units * style.size / face->units_per_EM));
}

// The text's characters, surrogate pairs joined, with where each starts: the
// font units of the advances before it.
template <typename Visit>
FT_Fixed WalkText(Fonts &fonts, qx::com::WStringView text, const TextStyle &style, Visit visit) {
  FT_Fixed pen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t character = text[i];
    // Joins a surrogate pair and steps over its second half: D83D DE00 gives 0x10000 + (0x3D <<
    // 10) + 0x200 = 0x1F600. A half without its partner is looked up as it stands.
    if (character >= 0xD800 && character < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] < 0xE000)
      character = 0x10000 + ((character - 0xD800) << 10) + (text[++i] - 0xDC00);
    const Glyph &glyph = fonts.GlyphOf(character, style);
    visit(glyph, pen);
    pen += glyph.advance;
  }
  return pen;
}

}  // namespace

std::int32_t TextWidth(qx::com::WStringView text, const TextStyle &style) {
  Fonts &fonts = Fonts::Instance();
  const auto lock = fonts.Lock();
  const FT_Fixed units = WalkText(fonts, text, style, [](const Glyph &, FT_Fixed) {});
  return Pixels(fonts.Face(style.bold), static_cast<double>(units), style);
}

std::int32_t LineHeight(const TextStyle &style) {
  Fonts &fonts = Fonts::Instance();
  const FT_Face face = fonts.Face(style.bold);
  // FreeType's descender is negative below the baseline, so subtracting it adds the depth.
  return Pixels(face, face->ascender - face->descender, style);
}

void DrawText(Picture &picture, qx::com::WStringView text, std::int32_t x, std::int32_t y, Colour colour,
              const Area &clip, const TextStyle &style) {
  Fonts &fonts = Fonts::Instance();
  const auto lock = fonts.Lock();
  const FT_Face face = fonts.Face(style.bold);
  // `y` is the top of the line, and glyph tops count upwards from the baseline, hence the
  // subtraction below.
  const std::int32_t baseline = y + Pixels(face, face->ascender, style);
  WalkText(fonts, text, style, [&](const Glyph &glyph, FT_Fixed pen) {
    // The pen is rounded from the start of the text, not from the previous glyph. The glyph's own
    // offset may be negative and reach left of the pen.
    const std::int32_t left = x + Pixels(face, static_cast<double>(pen), style) + glyph.left;
    const std::int32_t top = baseline - glyph.top;
    for (std::int32_t row = 0; row < glyph.rows; ++row) {
      const std::int32_t py = top + row;
      if (py < clip.top || py >= clip.bottom) continue;
      for (std::int32_t column = 0; column < glyph.width; ++column) {
        const std::int32_t px = left + column;
        if (px < clip.left || px >= clip.right) continue;
        picture.Blend(px, py, colour, glyph.coverage[static_cast<std::size_t>(row * glyph.width + column)]);
      }
    }
  });
}

}  // namespace qx::host::render
