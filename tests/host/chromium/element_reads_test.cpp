// What an element's proxy answers is the page as it is now: the members and
// rectangles read once per action follow input, writes and calls through
// any proxy, and the page's own timers.
#include "chromium_test.h"

namespace qx::host::engine::testing {
namespace {

constexpr const char *kPage = R"html(<!DOCTYPE html><html><body>
<input id="gift" type="checkbox">
<button id="later" onclick="setTimeout(() => {
  const box = document.getElementById('box');
  box.className = 'moved';
  box.style.marginTop = '40px';
}, 300)">Later</button>
<div id="box" class="still">box</div>
</body></html>)html";

TEST_F(ChromiumTest, ElementReadsFollowThePage) {
  Load(kPage);
  const ComPtr<IDispatch> gift = Element(u"gift");
  EXPECT_EQ(VARIANT_FALSE, Get(gift.Get(), u"checked").boolVal);

  // Input: read again at once, with no time for anything else.
  MouseInput input;
  input.at = CentreOf(IdOf(u"gift"));
  page_->Click(input);
  EXPECT_EQ(VARIANT_TRUE, Get(gift.Get(), u"checked").boolVal);

  // A call through a proxy that changes the page.
  (void)Call(gift.Get(), u"setAttribute", {Variant::Text(u"class"), Variant::Text(u"wrapped")});
  EXPECT_EQ(u"wrapped", TextOf(Get(gift.Get(), u"className")));

  // The page's own timer, between two turns of the host.
  (void)Call(Element(u"later").Get(), u"click", {});
  const ComPtr<IDispatch> box = Element(u"box");
  const ElementId boxId = IdOf(u"box");
  const Rect before = page_->ElementRect(boxId).value_or(Rect{});
  for (int turn = 0; turn < 400 && TextOf(Get(box.Get(), u"className")) == u"still"; ++turn) Sleep(25);
  EXPECT_EQ(u"moved", TextOf(Get(box.Get(), u"className")));
  EXPECT_EQ(before.Moved(0, 40), page_->ElementRect(boxId));
}

}  // namespace
}  // namespace qx::host::engine::testing
