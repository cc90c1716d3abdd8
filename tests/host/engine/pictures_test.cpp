// Pictures of pages and lists: the same page draws the same pixels, and a
// list box shows its selected rows in the highlight colour.
#include "engine_test.h"
#include "host/render/list_picture.h"
#include "host/render/marked_window.h"

namespace qx::host::engine::testing {
namespace {

using qx::host::render::Area;
using qx::host::render::Palette;
using qx::host::render::Picture;
using qx::host::render::Rgb;

// Compares captured pixels with the palette passed to Capture, so the expected colours come from
// the test and not from the page.
class PicturesTest : public EngineTest {};

TEST_F(PicturesTest, TheSamePageRendersIdenticallyTwice) {
  const Palette colours;
  Load();
  const Rect view{0, 0, 800, 600};
  // Kept as the reference for three comparisons: a second capture of the same page, a capture
  // after a fresh load, and one after a click that has to differ.
  const Picture first = page().Capture(view, colours);
  EXPECT_EQ(first, page().Capture(view, colours));
  Load();
  EXPECT_EQ(first, page().Capture(view, colours)) << "a second load of the same page";

  // Not trivially so: a change of state shows.
  ClickOn(u"gift");
  EXPECT_NE(first, page().Capture(view, colours));
}

TEST_F(PicturesTest, AListBoxShowsItsSelectedRowsInTheHighlightColour) {
  Load();
  // Only the highlight is set here; the other colours keep the palette's defaults.
  const Palette colours{.highlight = Rgb(0, 120, 215)};
  const Rect box = BoxOf(u"seeds");
  const Picture picture = page().Capture(box, colours);
  ASSERT_EQ(box.Width(), picture.Width());
  // Rows of 16 below a one-pixel border: Basil and Mint selected, Mint out of view.
  for (std::int32_t y = 1; y < picture.Height() - 1; ++y) {
    // The first row covers y 1 to 16, just below the border. All other rows must lack the
    // highlight, so the check also fails if it spills over or a second row is lit.
    const bool basil = y >= 1 && y < 17;
    // Column 2 lies just inside the left border, so the border's colour does not get in the way.
    EXPECT_EQ(basil, picture.At(2, y) == colours.highlight) << "row " << y;
  }
  EXPECT_EQ(colours.border, picture.At(0, 0));
}

TEST_F(PicturesTest, CapturesOutsideTheViewAreWindowColoured) {
  Load();
  const Palette colours;
  // The area runs from -10 to 10, hence 20 wide, and its pixel (0, 0) is the page's (-10, -10),
  // outside the view. The picture keeps the size asked for and is not clipped to the view.
  const Picture picture = page().Capture({-10, -10, 10, 10}, colours);
  EXPECT_EQ(20, picture.Width());
  EXPECT_EQ(colours.window, picture.At(0, 0));
}

TEST(ListPictureTest, RowsScrollBarAndHitTestingAgree) {
  // An offset of 8 puts the view half a row down, so the drawn rows and RowAt must both take the
  // scrolling into account to agree.
  qx::host::render::ListFrame frame{
      .width = 100, .height = 50, .rowHeight = 16, .rowCount = 5, .scrollOffset = 8, .scrollBar = true};
  const Palette colours;
  const Picture picture = qx::host::render::DrawList(frame,
                                                     {{u"one", false, false},
                                                      {u"two", true, false},
                                                      {u"three", false, false},
                                                      {u"four", false, true},
                                                      {u"five"}},
                                                     colours);
  // Row 1 starts at 1 + 16 - 8 = 9.
  EXPECT_EQ(0, frame.RowAt(5, 8));
  // (9 - 1 + 8) / 16 is 1, while y 8 gives 15 / 16, still row 0.
  EXPECT_EQ(1, frame.RowAt(5, 9));
  EXPECT_EQ(-1, frame.RowAt(90, 9)) << "the scroll bar";
  EXPECT_EQ(colours.window, picture.At(2, 8));
  // The selected second row covers y 9 to 24; the pixels at 8 and 25 belong to its neighbours.
  EXPECT_EQ(colours.highlight, picture.At(2, 9));
  EXPECT_EQ(colours.highlight, picture.At(2, 24));
  EXPECT_EQ(colours.window, picture.At(2, 25));
  EXPECT_EQ(colours.face, picture.At(frame.width - 2, 1)) << "the scroll bar's track";
  // Five rows of 16 make 80, and the border leaves 48 of the 50 pixels for them, so 32 is the
  // furthest offset.
  EXPECT_EQ(5 * 16 - 48, frame.MaxScroll());
}

TEST(MarkedWindowTest, TheWindowIsCutFromTheScreenAndTheElementFramedAPixelAway) {
  using qx::host::render::kMarkColour;
  Picture screen(100, 80, Rgb(1, 2, 3));
  screen.Fill({30, 20, 40, 30}, Rgb(9, 9, 9));  // the element, at (30, 20) on the screen
  const Picture unchanged = screen;
  // The second rectangle is the window on the screen, the third the element, also in screen
  // coordinates. The result counts from the window's corner: 30 - 10 is 20 and 20 - 5 is 15.
  const Picture window = qx::host::render::MarkedWindow(screen, {10, 5, 90, 75}, Area{30, 20, 40, 30});
  EXPECT_EQ(unchanged, screen) << "the screen's own picture stays as it was";
  ASSERT_EQ(80, window.Width());
  ASSERT_EQ(70, window.Height());
  // In the window the element is at (20, 15) to (30, 25).
  EXPECT_EQ(Rgb(9, 9, 9), window.At(20, 15));
  EXPECT_EQ(Rgb(1, 2, 3), window.At(19, 15)) << "a pixel between the element and the frame";
  // Going left from the element at 20: one free pixel at 19, two of frame at 18 and 17, then the
  // screen again at 16.
  EXPECT_EQ(kMarkColour, window.At(18, 15));
  EXPECT_EQ(kMarkColour, window.At(17, 15));
  EXPECT_EQ(Rgb(1, 2, 3), window.At(16, 15));
  // Right and bottom edges are exclusive, so the element's last pixel is (29, 24), the gap is at
  // (30, 25) and the frame takes 31 to 32 across and 26 to 27 down.
  EXPECT_EQ(kMarkColour, window.At(31, 26)) << "the frame's corner below on the right";
  EXPECT_EQ(kMarkColour, window.At(32, 27));
  EXPECT_EQ(Rgb(1, 2, 3), window.At(33, 28));
  EXPECT_EQ(unchanged.Cut({10, 5, 90, 75}, 0), qx::host::render::MarkedWindow(screen, {10, 5, 90, 75}, {}))
      << "nothing to mark: the window alone";
}

}  // namespace
}  // namespace qx::host::engine::testing
