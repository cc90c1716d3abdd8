// A single-line select's pop-up: where it opens, what its picture shows, and
// how keys and clicks drive it.
#include <set>

#include "engine_test.h"

namespace qx::host::engine::testing {
namespace {

using qx::host::render::Palette;
using qx::host::render::Picture;
using qx::host::render::Rgb;

class PopupTest : public EngineTest {
 protected:
  // BoxOf answers in page coordinates and PopupState::screen is in screen coordinates, so the
  // view's origin must be added before the two can be compared.
  Rect ScreenBoxOf(const WString &id) {
    const Point origin = page().Placed().viewOrigin;
    return BoxOf(id).Moved(origin.x, origin.y);
  }
  // The rows of the picture that hold the highlight colour anywhere.
  static std::set<std::int32_t> HighlightedRows(const Picture &picture, qx::host::render::Colour highlight) {
    // A row counts as soon as one pixel matches. Comparing this set with RowsOf therefore finds
    // both missing rows and highlight colour that strays outside the expected item.
    std::set<std::int32_t> rows;
    for (std::int32_t y = 0; y < picture.Height(); ++y)
      for (std::int32_t x = 0; x < picture.Width(); ++x)
        if (picture.At(x, y) == highlight) rows.insert(y);
    return rows;
  }
  // The bottom edge is exclusive: a rectangle from 1 to 19 yields the 18 rows 1 to 18.
  static std::set<std::int32_t> RowsOf(const Rect &rect) {
    std::set<std::int32_t> rows;
    for (std::int32_t y = rect.top; y < rect.bottom; ++y) rows.insert(y);
    return rows;
  }
  int Selected() { return Get(Element(u"plant").Get(), u"selectedIndex").lVal; }

  // The tests look for the highlight by exact colour, so this must differ from every other colour
  // the pop-up draws.
  const Palette colours_{.highlight = Rgb(10, 36, 106)};
};

TEST_F(PopupTest, OpensBelowTheElementOrAboveItNearTheScreenBottom) {
  Load();
  for (const bool nearBottom : {false, true}) {
    SCOPED_TRACE(nearBottom ? "near the bottom" : "room below");
    Placement placement = page().Placed();
    placement.viewOrigin = {120, 40};
    // Moves the view so that only 30 pixels of screen remain under the select. Its five options
    // need 5 * 18 + 2 = 92, so the list cannot open downwards.
    if (nearBottom) placement.viewOrigin.y = placement.screen.bottom - BoxOf(u"plant").bottom - 30;
    page().Place(placement);
    ClickOn(u"plant");
    const std::optional<PopupState> popup = page().Popup();
    ASSERT_TRUE(popup);
    const Rect element = ScreenBoxOf(u"plant");
    if (nearBottom) {
      EXPECT_TRUE(popup->above);
      EXPECT_LE(std::abs(popup->screen.bottom - element.top), 2);
    } else {
      EXPECT_FALSE(popup->above);
      EXPECT_LE(std::abs(popup->screen.top - element.bottom), 2);
    }
    EXPECT_EQ(element.left, popup->screen.left);
    EXPECT_EQ(1, popup->highlighted) << "the selected option is highlighted";
    // The list must be closed before the next round, or that round's click on the select would
    // close it instead of opening it.
    page().Keys(u"[Esc]");
    Settle();
    EXPECT_FALSE(page().Popup());
  }
}

TEST_F(PopupTest, PictureHoldsExactlyTheHighlightedRowInTheHighlightColour) {
  Load();
  ClickOn(u"plant");
  std::optional<PopupState> popup = page().Popup();
  ASSERT_TRUE(popup);
  Picture picture = page().CapturePopup(colours_);
  EXPECT_EQ(popup->screen.Width(), picture.Width());
  EXPECT_EQ(popup->screen.Height(), picture.Height());
  // Item rectangles are relative to the pop-up's own picture, so their rows compare directly with
  // the picture's rows.
  EXPECT_EQ(RowsOf(popup->items[1].rect), HighlightedRows(picture, colours_.highlight));

  // "[Down]" steps over the disabled Lily onto Fern, and selects it.
  page().Keys(u"[Down]");
  Settle();
  // The state fetched earlier describes the list before the key, so it has to be fetched again.
  popup = page().Popup();
  ASSERT_TRUE(popup);
  EXPECT_EQ(3, popup->highlighted);
  EXPECT_EQ(3, Selected());
  picture = page().CapturePopup(colours_);
  EXPECT_EQ(RowsOf(popup->items[3].rect), HighlightedRows(picture, colours_.highlight));

  // Stepping up passes over Lily at index 2 as well, from 3 back to 1.
  page().Keys(u"[Up]");
  Settle();
  EXPECT_EQ(1, page().Popup()->highlighted);
  EXPECT_EQ(1, Selected());
}

TEST_F(PopupTest, TheHighlightFollowsASelectionWrittenWhileOpen) {
  // What a test object does to reach an option: select its neighbour, then
  // press the key that steps onto it.
  Load();
  ClickOn(u"plant");
  ASSERT_TRUE(page().Popup());
  // The write goes to the select, not the list, and the highlight is expected to follow at once,
  // with no Settle between.
  Put(Element(u"plant").Get(), u"selectedIndex", Variant::Int(0));
  EXPECT_EQ(0, page().Popup()->highlighted);
  page().Keys(u"[Down]");
  Settle();
  EXPECT_EQ(1, page().Popup()->highlighted);
  EXPECT_EQ(1, Selected());
}

TEST_F(PopupTest, ClickOnARowSelectsItAndCloses) {
  Load();
  ClickOn(u"plant");
  std::optional<PopupState> popup = page().Popup();
  ASSERT_TRUE(popup);

  // A disabled row takes no click; the list stays open.
  const Rect lily = popup->items[2].rect;
  // ClickPopup takes the same pop-up coordinates as the item rectangles, so no screen origin is
  // added here.
  page().ClickPopup({lily.left + 5, lily.top + 5});
  Settle();
  ASSERT_TRUE(page().Popup());
  EXPECT_EQ(1, Selected());

  // The rectangles fetched before the refused click still hold, because the list stayed open and
  // did not scroll.
  const Rect ivy = popup->items[4].rect;
  page().ClickPopup({ivy.left + 5, ivy.top + 5});
  Settle();
  EXPECT_FALSE(page().Popup());
  EXPECT_EQ(4, Selected());
  EXPECT_EQ(u"ivy", TextOf(Get(Element(u"plant").Get(), u"value")));
}

TEST_F(PopupTest, ClickOutsideOrOnTheElementAgainClosesWithoutOtherEffect) {
  Load();
  // The first target is the select itself, whose second click must close the list and not open it
  // again. The second is another element, which must not react to the click that closes the list.
  for (const WString &target : {WString(u"plant"), WString(u"gift")}) {
    ClickOn(u"plant");
    ASSERT_TRUE(page().Popup());
    ClickOn(target);
    EXPECT_FALSE(page().Popup());
  }
  EXPECT_EQ(VARIANT_FALSE, Get(Element(u"gift").Get(), u"checked").boolVal) << "the closing click is used up";
  EXPECT_EQ(1, Selected());
}

TEST_F(PopupTest, OpensOnlyAfterItsDelay) {
  options_.delays.popupOpen = 200;
  Load();
  // Press leaves the reactions pending, so the virtual clock is still at the moment of the click.
  // The two sleeps then bracket the delay exactly: closed at 199, open at 200.
  Press(CentreOf(u"plant"));
  Sleep(199);
  EXPECT_FALSE(page().Popup());
  Sleep(1);
  EXPECT_TRUE(page().Popup());
}

// Appends every notice to one string, so a single comparison checks the order and the number of
// notices together.
struct PopupWatch : PageObserver {
  void PopupOpened() override { notices += "opened "; }
  void PopupChanged() override { notices += "changed "; }
  void PopupClosed() override { notices += "closed "; }
  std::string notices;
};

TEST_F(PopupTest, ALongListScrollsToItsHighlightAndEnterPicks) {
  std::string html = "<select id=long>";
  for (int i = 0; i < 30; ++i) html += "<option>item " + std::to_string(i) + "</option>";
  LoadText(html + "</select>");
  PopupWatch watch;
  page().AddObserver(watch);
  Put(Element(u"long").Get(), u"selectedIndex", Variant::Int(25));
  ClickOn(u"long");
  std::optional<PopupState> popup = page().Popup();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(popup->scrollBar);
  // Rows end where the scroll bar begins, so a click on the bar cannot land on an item.
  EXPECT_EQ(popup->items[25].rect.right, popup->scrollBar->left);
  EXPECT_TRUE(popup->items[25].inView);
  EXPECT_FALSE(popup->items[0].inView);
  // An item scrolled out of view keeps its place in the items but has an empty rectangle; check
  // inView before clicking at one.
  EXPECT_TRUE(popup->items[0].rect.Empty());
  // Twenty of the thirty rows are shown, at 18 pixels each plus 2 for the border: 362.
  EXPECT_EQ(20 * 18 + 2, popup->screen.Height());
  EXPECT_EQ(RowsOf(popup->items[25].rect),
            HighlightedRows(page().CapturePopup(colours_), colours_.highlight));

  page().Keys(u"[Down][Enter]");
  Settle();
  EXPECT_FALSE(page().Popup());
  EXPECT_EQ(26, Get(Element(u"long").Get(), u"selectedIndex").lVal);
  // The one "changed" comes from "[Down]" moving the highlight to 26. Writing selectedIndex before
  // the list opened gave no notice, and Enter gave only "closed".
  EXPECT_EQ("opened changed closed ", watch.notices);
  // The watch is a local, while the page lives on until TearDown, so it is taken off the page
  // before it goes out of scope.
  page().RemoveObserver(watch);
}

TEST_F(PopupTest, ADisabledSelectOpensNothing) {
  LoadText("<select id=off disabled><option>a<option>b</select>");
  ClickOn(u"off");
  EXPECT_FALSE(page().Popup());
}

}  // namespace
}  // namespace qx::host::engine::testing
