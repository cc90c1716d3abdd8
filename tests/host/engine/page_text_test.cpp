// Texts of a page drawn with the real font: words are as wide as the font's
// advances make them, in the size and weight the page asks for, and their
// letters have the font's shapes, anti-aliased.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <cmath>
#include <set>

#include "engine_test.h"

namespace qx::host::engine::testing {
namespace {

using qx::host::render::Colour;
using qx::host::render::Palette;
using qx::host::render::Picture;

// Regular and bold are separate files with advances of their own, so bold text is measured with
// the bold file and not with widened regular letters.
constexpr const char *kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char *kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The width the font's own advances give a word at a size, read from the
// font file apart from the engine.
std::int32_t AdvancesOf(const char *font, std::u16string_view word, int size) {
  // Sums the advances in the font's own units and rounds once at the end, because rounding letter
  // by letter could drift from the true width. With 2048 units to the em, a sum of 3000 at size 16
  // is 23.4 and gives 23. No kerning is added.
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  EXPECT_EQ(0, FT_Init_FreeType(&library));
  EXPECT_EQ(0, FT_New_Face(library, font, 0, &face)) << font;
  FT_Fixed units = 0;
  for (char16_t c : word) {
    FT_Fixed advance = 0;
    // FT_LOAD_NO_SCALE gives the advance in font units, so no size has to be set on the face
    // first.
    FT_Get_Advance(face, FT_Get_Char_Index(face, c), FT_LOAD_NO_SCALE, &advance);
    units += advance;
  }
  const auto width =
      static_cast<std::int32_t>(std::lround(static_cast<double>(units) * size / face->units_per_EM));
  // The width is worked out before this, as units_per_EM belongs to the face; the face goes before
  // its library.
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return width;
}

// Every test reads the same page, loaded once per test in SetUp, with each word in a span or b of
// its own so that it has its own box.
class PageTextTest : public EngineTest {
 protected:
  void SetUp() override {
    // Comes first so that the virtual clock is in force before the page is loaded.
    EngineTest::SetUp();
    LoadText(
        "<body><p><span id='ill'>Ill</span> <span id='www'>WWW</span> <span id='oo'>oo</span> "
        "<span id='ll'>ll</span> <span id='oo2'>oo</span></p>"
        "<h1><span id='heading'>Tea</span></h1>"
        "<p><b id='bold'>Tea</b> <span id='plain'>Tea</span> <span id='small' style='font-size: "
        "10px'>Tea</span> "
        "<span id='red' style='color:#c00000'>Tea</span></p></body>");
  }
  // The word's box cut out of the page, so pixel (0, 0) is the box's corner wherever the word
  // stands.
  Picture Word(const WString &id) { return page().Capture(BoxOf(id), colours_); }

  Palette colours_;
};

TEST_F(PageTextTest, WordsAreAsWideAsTheFontsAdvances) {
  // The same word "Tea" comes in regular, bold, twice the size and a smaller one, so a width that
  // ignored weight or size would fail.
  const struct Case {
    const char16_t *id;
    const char16_t *word;
    const char *font;
    int size;
  } cases[] = {
      {u"ill", u"Ill", kRegular, 16}, {u"www", u"WWW", kRegular, 16},  {u"plain", u"Tea", kRegular, 16},
      {u"bold", u"Tea", kBold, 16},   {u"heading", u"Tea", kBold, 32}, {u"small", u"Tea", kRegular, 10},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.id, c.id + std::char_traits<char16_t>::length(c.id)));
    EXPECT_EQ(AdvancesOf(c.font, c.word, c.size), BoxOf(c.id).Width());
  }
  EXPECT_GT(BoxOf(u"www").Width(), 2 * BoxOf(u"ill").Width()) << "no fixed cell per letter";
  EXPECT_LT(BoxOf(u"ill").right, BoxOf(u"www").left) << "the space between words";
}

TEST_F(PageTextTest, DifferentLettersGiveDifferentPixelsAndTheSameWordTheSame) {
  ASSERT_EQ(BoxOf(u"oo").Width(), BoxOf(u"oo2").Width());
  EXPECT_EQ(Word(u"oo"), Word(u"oo2")) << "the same word elsewhere on the line";
  // "ll" is cut to the size of "oo" first; otherwise the pictures could differ by their size alone
  // and say nothing of the letters.
  EXPECT_NE(Word(u"oo"), Word(u"ll").Cut({0, 0, Word(u"oo").Width(), Word(u"oo").Height()}, colours_.window));
  EXPECT_NE(Word(u"plain"),
            Word(u"bold").Cut({0, 0, BoxOf(u"plain").Width(), BoxOf(u"plain").Height()}, colours_.window))
      << "bold letters are other shapes";
}

TEST_F(PageTextTest, LettersAreAntiAliasedInTheColourThePageAsks) {
  // The set of distinct colours in a picture, whatever their place or number.
  const auto shades = [](const Picture &picture) {
    std::set<Colour> found;
    for (std::int32_t y = 0; y < picture.Height(); ++y)
      for (std::int32_t x = 0; x < picture.Width(); ++x) found.insert(picture.At(x, y));
    return found;
  };
  const std::set<Colour> plain = shades(Word(u"plain"));
  EXPECT_TRUE(plain.count(colours_.windowText)) << "the stems are solid";
  // Text and window colour account for two at most, so more than four leaves at least three shades
  // in between.
  EXPECT_GT(plain.size(), 4u) << "edges in shades between the text and the window";
  const std::set<Colour> red = shades(Word(u"red"));
  EXPECT_TRUE(red.count(qx::host::render::Rgb(0xC0, 0, 0)));
  // Red text must not hold a single pixel of the default text colour, so the page's colour
  // replaces it and is not blended over it.
  EXPECT_FALSE(red.count(colours_.windowText));
}

}  // namespace
}  // namespace qx::host::engine::testing
