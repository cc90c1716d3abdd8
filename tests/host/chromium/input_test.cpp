// Input at the elements' real places: hit-testing that agrees with the
// rectangles, clicks, typing, a link that unloads the page, and the host's
// pop-up list of a single-line select.
#include "chromium_test.h"

namespace qx::host::engine::testing {
namespace {

// The tests below lean on details of this page: the limit of five characters on the text box, the
// disabled option at index 2 of the select, and the link that leaves the page. A change to any of
// them changes the values those tests expect.
constexpr const char *kControls = R"(<!DOCTYPE html><html><body>
<select id="extras" multiple size="4"><option>Lemon</option><option>Milk</option><option>Honey</option><option>Sugar</option></select>
<input id="gift" type="checkbox">
<input id="coupon" maxlength="5">
<select id="tea"><option>Apple</option><option>Banana</option><option disabled>Cherry</option><option>Darjeeling</option></select>
<a id="away" href="about:blank">Away</a>
<script>
  // What the page's scripts heard, where the host's world sees it too: in the DOM.
  const heard = [];
  for (const type of ['input', 'change'])
    document.getElementById('tea').addEventListener(type, () => { heard.push(type); document.body.dataset.heard = heard.join(); });
</script>
</body></html>)";

TEST_F(ChromiumTest, EachOptionAnswersAtItsRectangle) {
  Load(kControls);
  const ComPtr<IDispatch> options = ObjectOf(Get(Element(u"extras").Get(), u"options"));
  for (LONG i = 0; i < 4; ++i) {
    const ComPtr<IDispatch> option = ObjectOf(Call(options.Get(), u"item", {Variant::Int(i)}));
    ElementId id = kNoElement;
    // The entry is matched by object identity, so the option that item() answers must be the very
    // object the element list holds. With no match the id stays kNoElement and the assertion below
    // ends the test.
    for (const ElementEntry &entry : page_->Elements())
      if (entry.object.Get() == option.Get()) id = entry.id;
    ASSERT_NE(kNoElement, id);
    const Rect box = *page_->ElementRect(id);
    EXPECT_FALSE(box.Empty());
    EXPECT_EQ(id, page_->ElementAt(CentreOf(id))) << "option " << i;
  }
  EXPECT_EQ(IdOf(u"gift"), page_->ElementAt(CentreOf(IdOf(u"gift"))));
  // A point left of the view, at x = -1, belongs to no element.
  EXPECT_EQ(kNoElement, page_->ElementAt({-1, 5}));
}

TEST_F(ChromiumTest, AListBoxScrollsItsRows) {
  Load(R"(<select id="long" size="3"><option>1</option><option>2</option><option>3</option><option>4</option>
<option>5</option><option>6</option><option>7</option><option>8</option></select>)");
  const ElementId list = IdOf(u"long");
  const Rect box = *page_->ElementRect(list);
  const std::optional<Rect> bar = page_->ScrollBarOf(list);
  // The test must stop here without a bar, because the next check reads through the optional.
  ASSERT_TRUE(bar);
  EXPECT_TRUE(bar->left > box.left && bar->right <= box.right && bar->top >= box.top &&
              bar->bottom <= box.bottom);
  // Five pixels inside the corner the hit is a row of the list, not the list itself. Its rectangle
  // is taken before the scrolling, so that the shift can be measured: 20 down in the list moves
  // the row 20 up.
  const ElementId first = page_->ElementAt({box.left + 5, box.top + 5});
  const Rect before = *page_->ElementRect(first);
  page_->ScrollTo(list, 20);
  EXPECT_EQ(20, Get(Element(u"long").Get(), u"scrollTop").lVal);
  EXPECT_EQ(before.Moved(0, -20), *page_->ElementRect(first));
  // The id after the list's own is taken as that of its first option, which relies on ids
  // following the document's order.
  EXPECT_FALSE(page_->ScrollBarOf(IdOf(u"long") + 1)) << "an option shows no scroll bar";
}

TEST_F(ChromiumTest, AClickTogglesACheckBox) {
  Load(kControls);
  const ComPtr<IDispatch> gift = Element(u"gift");
  ClickAt(CentreOf(IdOf(u"gift")));
  EXPECT_EQ(VARIANT_TRUE, Get(gift.Get(), u"checked").boolVal);
  // The second click must clear the box again, which tells a toggle from a click that only ever
  // checks it.
  ClickAt(CentreOf(IdOf(u"gift")));
  EXPECT_EQ(VARIANT_FALSE, Get(gift.Get(), u"checked").boolVal);
}

TEST_F(ChromiumTest, TypingStopsAtTheMaximumLength) {
  Load(kControls);
  page_->FocusElement(IdOf(u"coupon"));
  // Ten characters go in and the first five stay.
  page_->Keys(u"SPRING2026");
  Settle();
  EXPECT_EQ(u"SPRIN", TextOf(Get(Element(u"coupon").Get(), u"value")));
  // The backspace takes the N away, which leaves four characters and room for the X.
  page_->Keys(u"[BS]X");
  Settle();
  EXPECT_EQ(u"SPRIX", TextOf(Get(Element(u"coupon").Get(), u"value")));
  EXPECT_EQ(IdOf(u"coupon"), page_->Focused());
}

TEST_F(ChromiumTest, ALinkUnloadsThePage) {
  Load(kControls);
  // The object is fetched while the page is still there, since the last checks need one that
  // outlives its page.
  const ComPtr<IDispatch> gift = Element(u"gift");
  ClickAt(CentreOf(IdOf(u"away")));
  // The page goes some time after the click, so the loop settles up to 100 times and stops as soon
  // as the page is unloaded.
  for (int i = 0; i < 100 && !page_->Unloaded(); ++i) Settle();
  EXPECT_TRUE(page_->Unloaded());
  Variant ignored;
  EXPECT_EQ(RPC_E_DISCONNECTED, CallByName(gift.Get(), u"checked", DISPATCH_PROPERTYGET, {}, &ignored));
  EXPECT_TRUE(page_->Elements().empty());
}

TEST_F(ChromiumTest, ThePopupListPicksOnTheRealElement) {
  Load(kControls);
  const ElementId tea = IdOf(u"tea");
  ClickAt(CentreOf(tea));
  const std::optional<PopupState> popup = page_->Popup();
  ASSERT_TRUE(popup);
  // The items are indexed up to 3 below, so another count has to end the test here.
  ASSERT_EQ(4u, popup->items.size());
  EXPECT_EQ(u"Darjeeling", popup->items[3].text);
  EXPECT_TRUE(popup->items[2].disabled);
  EXPECT_EQ(0, popup->highlighted);
  EXPECT_EQ(tea, page_->Focused());
  // The list opens below the element, on the screen.
  EXPECT_EQ(page_->ElementRect(tea)->bottom + page_->Placed().viewOrigin.y, popup->screen.top);

  const Rect row = popup->items[3].rect;
  page_->ClickPopup({(row.left + row.right) / 2, (row.top + row.bottom) / 2});
  Settle();
  EXPECT_FALSE(page_->Popup());
  const ComPtr<IDispatch> element = Element(u"tea");
  EXPECT_EQ(3, Get(element.Get(), u"selectedIndex").lVal);
  const ComPtr<IDispatch> body = ObjectOf(Get(page_->Document().Get(), u"body"));
  // The page's script joins what it heard with commas, so this text means exactly one input event
  // followed by one change event. A repeated or missing event would alter it.
  EXPECT_EQ(u"input,change", TextOf(Call(body.Get(), u"getAttribute", {Variant::Text(u"data-heard")})));

  // Keys move the highlight; Enter picks, Escape only closes.
  ClickAt(CentreOf(tea));
  // From index 3 the first Up passes over the disabled index 2 to 1, the second reaches 0, and
  // Enter picks that.
  page_->Keys(u"[Up][Up][Enter]");
  Settle();
  EXPECT_EQ(0, Get(element.Get(), u"selectedIndex").lVal) << "the disabled option is passed over";
  EXPECT_FALSE(page_->Popup());
}

}  // namespace
}  // namespace qx::host::engine::testing
