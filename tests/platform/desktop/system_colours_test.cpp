// System colours: what SetSysColors sets is what GetSysColor answers, for
// every caller in the session. The test puts the colour back.
#include <gtest/gtest.h>

#include <windows.h>

namespace {

TEST(SystemColours, TheHighlightColourIsWhatWasSet) {
  const int element = COLOR_HIGHLIGHT;
  const COLORREF original = GetSysColor(COLOR_HIGHLIGHT);
  const COLORREF wanted = original == RGB(16, 144, 240) ? RGB(51, 153, 255) : RGB(16, 144, 240);
  ASSERT_TRUE(SetSysColors(1, &element, &wanted));
  EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), wanted);
  EXPECT_NE(GetSysColor(COLOR_HIGHLIGHTTEXT), wanted) << "only the one element changes";
  ASSERT_TRUE(SetSysColors(1, &element, &original));
  EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), original);
}

TEST(SystemColours, SeveralElementsChangeInOneCall) {
  const int elements[] = {COLOR_WINDOW, COLOR_WINDOWTEXT};
  const COLORREF original[] = {GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOWTEXT)};
  const COLORREF wanted[] = {RGB(1, 2, 3), RGB(250, 251, 252)};
  ASSERT_TRUE(SetSysColors(2, elements, wanted));
  EXPECT_EQ(GetSysColor(COLOR_WINDOW), wanted[0]);
  EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), wanted[1]);
  ASSERT_TRUE(SetSysColors(2, elements, original));
}

}  // namespace
