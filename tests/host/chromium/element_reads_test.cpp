// What an element's proxy answers is the page as it is now: the members and
// rectangles read once per action follow input, writes and calls through
// any proxy, and the page's own timers; so does a select's options
// collection, read with all its options at once.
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

constexpr const char *kSelectPage = R"html(<!DOCTYPE html><html><body>
<select id="fruit" multiple size="3">
<option>Apple</option><option selected>Banana</option><option>Cherry</option>
</select>
<button id="more" onclick="document.getElementById('fruit').add(new Option('Damson'))">More</button>
</body></html>)html";

// What the options collection and its items answer, read through the select's proxy.
struct OptionsSeen {
  long length;
  long selectedIndex;
  std::vector<WString> texts;
  bool pastTheLastIsNull;
  bool sameCollection;
  bool sameItem;
};

OptionsSeen SeeOptions(IDispatch *select) {
  const ComPtr<IDispatch> options = ObjectOf(Get(select, u"options"));
  OptionsSeen seen{Get(options.Get(), u"length").lVal,
                   Get(options.Get(), u"selectedIndex").lVal,
                   {},
                   false,
                   ObjectOf(Get(select, u"options")) == options,
                   false};
  for (long i = 0; i < seen.length; ++i)
    seen.texts.push_back(
        TextOf(Get(ObjectOf(Call(options.Get(), u"item", {Variant::Int(i)})).Get(), u"text")));
  seen.pastTheLastIsNull = Call(options.Get(), u"item", {Variant::Int(seen.length)}).vt == VT_NULL;
  seen.sameItem = ObjectOf(Call(options.Get(), u"item", {Variant::Int(0)})) ==
                  ObjectOf(Call(options.Get(), u"item", {Variant::Int(0)}));
  return seen;
}

TEST_F(ChromiumTest, SelectOptionsFollowThePage) {
  Load(kSelectPage);
  const ComPtr<IDispatch> fruit = Element(u"fruit");
  OptionsSeen seen = SeeOptions(fruit.Get());
  EXPECT_EQ(3, seen.length);
  EXPECT_EQ(1, seen.selectedIndex);
  EXPECT_EQ((std::vector<WString>{u"Apple", u"Banana", u"Cherry"}), seen.texts);
  EXPECT_TRUE(seen.pastTheLastIsNull);
  EXPECT_TRUE(seen.sameCollection);
  EXPECT_TRUE(seen.sameItem);

  // A write through an option's proxy, in the same turn.
  const ComPtr<IDispatch> options = ObjectOf(Get(fruit.Get(), u"options"));
  Put(ObjectOf(Call(options.Get(), u"item", {Variant::Int(1)})).Get(), u"selected", Variant::Bool(false));
  Put(ObjectOf(Call(options.Get(), u"item", {Variant::Int(2)})).Get(), u"selected", Variant::Bool(true));
  EXPECT_EQ(2, Get(options.Get(), u"selectedIndex").lVal);
  EXPECT_EQ(VARIANT_TRUE,
            Get(ObjectOf(Call(options.Get(), u"item", {Variant::Int(2)})).Get(), u"selected").boolVal);

  // The page's own script adds an option.
  (void)Call(Element(u"more").Get(), u"click", {});
  seen = SeeOptions(fruit.Get());
  EXPECT_EQ(4, seen.length);
  EXPECT_EQ(u"Damson", seen.texts.back());
  EXPECT_EQ(2, Get(options.Get(), u"selectedIndex").lVal);
}

}  // namespace
}  // namespace qx::host::engine::testing
