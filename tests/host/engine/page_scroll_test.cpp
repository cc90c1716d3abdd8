// A built-in page taller than its view scrolls: an element brought into
// view is where the page now shows it, answers a click there and draws
// there; the wheel scrolls the page; an element in view moves nothing.
#include "engine_test.h"
#include "host/render/palette.h"

namespace qx::host::engine::testing {
namespace {

using qx::host::render::Palette;

// A check box far below the first view (the view is 600 high), one at the top.
std::string TallPage() {
  std::string html = "<!DOCTYPE html><html><body><input type=\"checkbox\" id=\"top\">";
  for (int line = 0; line < 100; ++line) html += "<p>Line " + std::to_string(line) + "</p>";
  return html + "<input type=\"checkbox\" id=\"far\"></body></html>";
}

class PageScrollTest : public EngineTest {};

TEST_F(PageScrollTest, AnElementBelowTheViewIsBroughtIntoViewAndClickedThere) {
  LoadText(TallPage());
  const Rect before = BoxOf(u"far");
  ASSERT_GT(before.top, 3000) << "the fixture's check box starts below the view";
  const Rect top = BoxOf(u"top");
  page().BringIntoView(IdOf(u"far"));
  const Rect shown = BoxOf(u"far");
  EXPECT_EQ(before.Height(), shown.Height());
  // As little as it takes: its bottom at the view's bottom.
  EXPECT_EQ(600, shown.bottom);
  EXPECT_EQ(top.top - (before.top - shown.top), BoxOf(u"top").top) << "the whole page moved";
  EXPECT_EQ(IdOf(u"far"), page().ElementAt(CentreOf(u"far")));
  ClickOn(u"far");
  EXPECT_EQ(VARIANT_TRUE, Get(Element(u"far").Get(), u"checked").boolVal);

  // The picture shows the scrolled view: the check box's frame where it now is.
  const Palette colours;
  const render::Picture picture = page().Capture({0, 0, 800, 600}, colours);
  EXPECT_EQ(colours.border, picture.At(shown.left, shown.top));

  // In view already: nothing moves. The one above the view comes back to its top.
  page().BringIntoView(IdOf(u"far"));
  EXPECT_EQ(shown, BoxOf(u"far"));
  page().BringIntoView(IdOf(u"top"));
  EXPECT_EQ(top.Moved(0, -top.top), BoxOf(u"top"));
}

TEST_F(PageScrollTest, TheWheelScrollsAPageTallerThanItsView) {
  LoadText(TallPage());
  const Rect top = BoxOf(u"top");
  page().Wheel({400, 300}, -2);  // towards the user: down the page
  Settle();
  EXPECT_EQ(top.top - 200, BoxOf(u"top").top);
  page().Wheel({400, 300}, 5);  // no further up than the page's top
  Settle();
  EXPECT_EQ(top, BoxOf(u"top"));
}

}  // namespace
}  // namespace qx::host::engine::testing
