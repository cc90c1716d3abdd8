// List boxes: hit-testing their rows with elementFromPoint, scrolling, and
// the selection rules of clicks with and without Shift and Control.
#include "engine_test.h"

namespace qx::host::engine::testing {
namespace {

class ListBoxTest : public EngineTest {
 protected:
  ComPtr<IDispatch> OptionAt(Point at) {
    ComPtr<IDispatch> document = page().Document();
    return ObjectOf(Call(document.Get(), u"elementFromPoint", {Variant::Int(at.x), Variant::Int(at.y)}));
  }
  // The point inside row `row` of the list box (its rows counted from the top of its view).
  Point RowPoint(const WString &id, int row) {
    const Rect box = BoxOf(id);
    return {box.left + 10, box.top + 1 + row * 16 + 8};
  }
  std::vector<bool> Selection(const WString &id) {
    ComPtr<IDispatch> options = ObjectOf(Get(Element(id).Get(), u"options"));
    std::vector<bool> selected;
    for (LONG i = 0; i < Get(options.Get(), u"length").lVal; ++i)
      selected.push_back(
          Get(ObjectOf(Call(options.Get(), u"item", {Variant::Int(i)})).Get(), u"selected").boolVal !=
          VARIANT_FALSE);
    return selected;
  }
};

TEST_F(ListBoxTest, ElementFromPointAnswersTheOptionUnderThePointAndScrollingChangesIt) {
  Load();
  ComPtr<IDispatch> option = OptionAt(RowPoint(u"tools", 1));
  ASSERT_TRUE(option);
  EXPECT_EQ(u"OPTION", TextOf(Get(option.Get(), u"tagName")));
  EXPECT_EQ(u"Rake", TextOf(Get(option.Get(), u"text")));

  Put(Element(u"tools").Get(), u"scrollTop", Variant::Int(32));
  option = OptionAt(RowPoint(u"tools", 1));
  EXPECT_EQ(u"Shears", TextOf(Get(option.Get(), u"text")));
  EXPECT_EQ(3, Get(option.Get(), u"index").lVal);

  // Scrolling stops where the last row shows; the wheel scrolls back up.
  Put(Element(u"tools").Get(), u"scrollTop", Variant::Int(1000));
  EXPECT_EQ(2 * 16, Get(Element(u"tools").Get(), u"scrollTop").lVal);
  page().Wheel(RowPoint(u"tools", 0), 1);
  Settle();
  EXPECT_EQ(0, Get(Element(u"tools").Get(), u"scrollTop").lVal);
  EXPECT_EQ(u"Spade", TextOf(Get(OptionAt(RowPoint(u"tools", 0)).Get(), u"text")));
}

TEST_F(ListBoxTest, OptionRectanglesAgreeWithHitTesting) {
  Load();
  Put(Element(u"tools").Get(), u"scrollTop", Variant::Int(20));
  ComPtr<IDispatch> options = ObjectOf(Get(Element(u"tools").Get(), u"options"));
  const Rect list = BoxOf(u"tools");
  for (LONG i = 0; i < 6; ++i) {
    ComPtr<IDispatch> option = ObjectOf(Call(options.Get(), u"item", {Variant::Int(i)}));
    ComPtr<IDispatch> rect = ObjectOf(Call(option.Get(), u"getBoundingClientRect"));
    const LONG top = static_cast<LONG>(Get(rect.Get(), u"top").dblVal);
    const LONG bottom = static_cast<LONG>(Get(rect.Get(), u"bottom").dblVal);
    EXPECT_EQ(16, bottom - top);
    // Every point of the row that lies in the list box's client area hits the option.
    for (LONG y = std::max(top, list.top + 1); y < std::min(bottom, list.bottom - 1); ++y)
      EXPECT_EQ(option, OptionAt({list.left + 5, y})) << "option " << i << " y " << y;
  }
  // The scroll bar and the border are the select's.
  const std::optional<Rect> bar = page().ScrollBarOf(IdOf(u"tools"));
  ASSERT_TRUE(bar);
  EXPECT_EQ((Rect{list.right - 17, list.top + 1, list.right - 1, list.bottom - 1}), *bar);
  EXPECT_EQ(Element(u"tools"), OptionAt({bar->left, list.top + 20}));
  EXPECT_FALSE(page().ScrollBarOf(IdOf(u"plant"))) << "a single-line select";
  EXPECT_EQ(Element(u"tools"), OptionAt({list.left, list.top + 20}));
}

TEST_F(ListBoxTest, ClicksSelectControlTogglesShiftExtends) {
  Load();
  struct Step {
    const char *what;
    int row;
    Modifiers modifiers;
    std::vector<bool> selection;
  };
  // Basil, Chives (disabled), Dill in view; Mint below.
  const Step steps[] = {
      {"a plain click selects one", 2, {}, {false, false, true, false}},
      {"shift extends from it, skipping the disabled", 0, {.shift = true}, {true, false, true, false}},
      {"control toggles one off", 0, {.control = true}, {false, false, true, false}},
      {"control toggles it on again", 0, {.control = true}, {true, false, true, false}},
      {"a disabled option takes no click", 1, {}, {true, false, true, false}},
  };
  for (const Step &step : steps) {
    SCOPED_TRACE(step.what);
    ClickAt(RowPoint(u"seeds", step.row), step.modifiers);
    EXPECT_EQ(step.selection, Selection(u"seeds"));
  }
}

TEST_F(ListBoxTest, SingleChoiceListBoxKeepsOneSelected) {
  Load();
  ClickAt(RowPoint(u"tools", 1), {.control = true});
  ClickAt(RowPoint(u"tools", 2), {.shift = true});
  EXPECT_EQ((std::vector<bool>{false, false, true, false, false, false}), Selection(u"tools"));
}

TEST_F(ListBoxTest, WritingTheSelectionFollowsTheBrowsersRules) {
  Load();
  ComPtr<IDispatch> seeds = Element(u"seeds");
  ComPtr<IDispatch> options = ObjectOf(Get(seeds.Get(), u"options"));
  EXPECT_EQ((std::vector<bool>{true, false, false, true}), Selection(u"seeds"));
  EXPECT_EQ(0, Get(seeds.Get(), u"selectedIndex").lVal);

  // selectedIndex on a multiple select clears every other option.
  Put(seeds.Get(), u"selectedIndex", Variant::Int(2));
  EXPECT_EQ((std::vector<bool>{false, false, true, false}), Selection(u"seeds"));
  // "selected" adds one without touching the others.
  Put(ObjectOf(Call(options.Get(), u"item", {Variant::Int(3)})).Get(), u"selected", Variant::Bool(true));
  EXPECT_EQ((std::vector<bool>{false, false, true, true}), Selection(u"seeds"));
  // The options' selectedIndex is the select's.
  Put(options.Get(), u"selectedIndex", Variant::Int(-1));
  EXPECT_EQ((std::vector<bool>{false, false, false, false}), Selection(u"seeds"));
  EXPECT_EQ(-1, Get(options.Get(), u"selectedIndex").lVal);

  // On a single-line select one option stays selected: selecting one
  // unselects the other, unselecting it falls back to the first enabled.
  ComPtr<IDispatch> plant = ObjectOf(Get(Element(u"plant").Get(), u"options"));
  Put(ObjectOf(Call(plant.Get(), u"item", {Variant::Int(4)})).Get(), u"selected", Variant::Bool(true));
  EXPECT_EQ((std::vector<bool>{false, false, false, false, true}), Selection(u"plant"));
  Put(ObjectOf(Call(plant.Get(), u"item", {Variant::Int(4)})).Get(), u"selected", Variant::Bool(false));
  EXPECT_EQ(0, Get(Element(u"plant").Get(), u"selectedIndex").lVal);
}

}  // namespace
}  // namespace qx::host::engine::testing
