// The engine-neutral list of an open select: where it goes on the screen
// and how many rows it shows.
#include "host/engine/popup_list.h"

#include <gtest/gtest.h>

namespace qx::host::engine {
namespace {

// Item 1 is the disabled one, whenever there are at least two items; the stepping test relies on
// this.
std::vector<PopupList::Item> Items(int count) {
  std::vector<PopupList::Item> items;
  for (int i = 0; i < count; ++i) items.push_back({u"item", i == 1});
  return items;
}

TEST(PopupListTest, PlacementAndRowsInView) {
  struct Case {
    const char *what;
    std::int32_t screenHeight;
    std::int32_t elementTop;  // the element is 22 high
    int items;
    bool above;
    int rows;
  };
  // Below the element there must be room for the rows at 18 pixels each plus 2 for the border.
  // With the element at 700 to 722 on a 768-pixel screen, 46 pixels remain but five rows need 92,
  // so the list goes above. On the 300-pixel screen neither side holds twenty rows, so the larger
  // side wins and shows what fits: 176 / 18 = 9 below, or 178 / 18 = 9 above.
  const Case cases[] = {
      {"room below", 768, 100, 5, false, 5},
      {"near the bottom, room above", 768, 700, 5, true, 5},
      {"a long list shows twenty rows", 768, 100, 40, false, 20},
      {"too little room either way, more below: fewer rows", 300, 100, 40, false, (300 - 122 - 2) / 18},
      {"too little room either way, more above: fewer rows", 300, 180, 40, true, (180 - 2) / 18},
      {"no items", 768, 100, 0, false, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const Rect element{50, c.elementTop, 150, c.elementTop + 22};
    const PopupList list(7, element, {0, 0, 1024, c.screenHeight}, Items(c.items), -1);
    const PopupState state = list.State();
    EXPECT_EQ(c.above, state.above);
    EXPECT_EQ(c.rows * PopupList::kRowHeight + 2, state.screen.Height());
    // The list touches the element on the side it opens to: its bottom meets the element's top
    // when above, its top the element's bottom otherwise.
    EXPECT_EQ(c.above ? element.top : element.bottom, c.above ? state.screen.bottom : state.screen.top);
    EXPECT_EQ(element.left, state.screen.left);
    EXPECT_EQ(element.right, state.screen.right);
    EXPECT_EQ(c.items > c.rows, state.scrollBar.has_value());
  }
}

TEST(PopupListTest, HighlightStaysInViewAndStepsOverDisabledItems) {
  PopupList list(7, {50, 100, 150, 122}, {0, 0, 1024, 768}, Items(30), 0);
  EXPECT_EQ(2, list.NextEnabled(1)) << "item 1 is disabled";
  // Item 0 is highlighted and nothing lies before it, so the step back answers -1 and does not
  // wrap round.
  EXPECT_EQ(-1, list.NextEnabled(-1));
  list.Highlight(25);
  PopupState state = list.State();
  // Twenty rows are in view, so the list scrolls just far enough to make item 25 the last of them:
  // 25 - 20 + 1 = 6.
  EXPECT_EQ(6, state.firstInView);
  EXPECT_TRUE(state.items[25].inView);
  const Rect row = state.items[25].rect;
  EXPECT_EQ(25, list.ItemAt({row.left + 1, row.top}));
  EXPECT_EQ(-1, list.ItemAt({state.scrollBar->left, row.top})) << "the scroll bar";
  list.Highlight(3);
  // Item 3 lies above the first row in view, so it becomes the first itself.
  EXPECT_EQ(3, list.State().firstInView);
}

}  // namespace
}  // namespace qx::host::engine
