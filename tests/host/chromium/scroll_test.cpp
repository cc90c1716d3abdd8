// The real browser's page brought into view before input: an element far
// below the view ends wholly in it and takes a click there; one in view
// moves nothing.
#include "chromium_test.h"

namespace qx::host::engine::testing {
namespace {

constexpr const char *kTallPage = R"(<!DOCTYPE html><html><body style="margin:0">
<input type="checkbox" id="top" style="width:20px;height:20px;margin:0">
<div style="height:3000px"></div>
<input type="checkbox" id="far" style="width:20px;height:20px;margin:0">
<div style="height:100px"></div></body></html>)";

TEST_F(ChromiumTest, AnElementBelowTheViewIsBroughtIntoViewAndClickedThere) {
  Load(kTallPage);
  const ElementId far = IdOf(u"far");
  ASSERT_GT(page_->ElementRect(far)->top, 3000);
  page_->BringIntoView(far);
  const Rect shown = *page_->ElementRect(far);
  EXPECT_EQ(600, shown.bottom) << "as little as it takes";
  EXPECT_EQ(20, shown.Height());
  ClickAt(CentreOf(far));
  EXPECT_EQ(VARIANT_TRUE, Get(Element(u"far").Get(), u"checked").boolVal);
  page_->BringIntoView(far);
  EXPECT_EQ(shown, *page_->ElementRect(far));
}

}  // namespace
}  // namespace qx::host::engine::testing
