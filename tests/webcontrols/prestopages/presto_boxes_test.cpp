// The Presto Opera combo and list boxes in simulated Presto Opera: choices
// made in the browser's drop-down window, list items found through
// accessibility, clicked inside their bounds, and scrolled into view by the
// mouse wheel only while a test is played.
#include <gtest/gtest.h>

#include <qxwin/clock.h>

#include "presto_fixture.h"
#include "qxbounds.h"
#include "qxcom/variant.h"
#include "qxtest/failure_of.h"
#include "webcontrols/presto/opera_control_combo_box.h"
#include "webcontrols/presto/opera_control_list_box.h"

namespace qxOpenAppHook::testing {
namespace {

using qx::com::ComPtr;
using qx::com::Variant;
using qx::com::WString;
using Strings = std::vector<std::string>;

LONG IntOf(IDispatch *object, const OLECHAR *name) { return CqxDispDriver(object).GetInt(name); }

// The tests pass -1 for both coordinates when they leave the point to the list box, and those
// clicks succeed, so a negative coordinate meant to fail must be another value, as in the case
// {-2, 3} below.
constexpr LONG kNoPoint = -1;
constexpr int kLeft = 0;
constexpr const char *kPopupClick = "click in OperaWindowClass";

// One [Down] is expected even for index 57, so the selection cannot be walked there key by key: it
// has to stand next to the item before the key goes out. An item at index 0 has no item above it,
// hence [Up] for Rose.
TEST_F(PrestoTest, AComboBoxChoosesByKeysInTheDropDownWindowAndClicksTheItem) {
  struct Case {
    const OLECHAR *id;
    const OLECHAR *item;
    LONG index;
    Strings inputs;
  };
  const Case cases[] = {
      {OLESTR("plant"), OLESTR("Fern"), 3, {"[Down]", kPopupClick}},
      {OLESTR("plant"), OLESTR("Rose"), 0, {"[Up]", kPopupClick}},
      // A single option is highlighted already: no key, only the click.
      {OLESTR("single"), OLESTR("Only"), 0, {kPopupClick}},
      // Far down a list longer than its window: the key scrolls it there.
      {OLESTR("seeds"), OLESTR("Seed 58"), 57, {"[Down]", kPopupClick}},
  };
  for (const Case &c : cases) {
    CqxOperaControlComboBox *box = MakeBox<CqxOperaControlComboBox>(c.id);
    // The record of inputs grows through the whole test, so this count marks where the inputs of
    // the present case begin.
    const size_t before = Inputs().size();
    EXPECT_EQ(S_OK, box->SelectItem(Variant::Text(c.item)));
    const Strings inputs(Inputs().begin() + static_cast<std::ptrdiff_t>(before), Inputs().end());
    // The first input opens the list.
    ASSERT_FALSE(inputs.empty());
    // The opening input is skipped here, which is why the list must not be empty: begin() + 1
    // would otherwise lie past the end. For Fern, [Down] and the click remain.
    EXPECT_EQ(c.inputs, Strings(inputs.begin() + 1, inputs.end())) << "item " << c.index;
    EXPECT_EQ(c.index, IntOf(Element(c.id), OLESTR("selectedIndex")));
    EXPECT_FALSE(box->IsDropDownOpen());
  }
}

TEST_F(PrestoTest, AComboBoxFindsItsDropDownByClassAndClosesItByEscape) {
  CqxOperaControlComboBox *box = MakeBox<CqxOperaControlComboBox>(OLESTR("plant"));
  EXPECT_FALSE(box->IsDropDownOpen());
  box->SetDropDownOpen(true);
  Sleep(500);
  ASSERT_TRUE(box->IsDropDownOpen());
  // Comparing handles says more than the class does, because clicks on the list box's own items
  // are also recorded in a window of OperaWindowClass.
  EXPECT_EQ(Browser().PopupWindow(), box->FindPopup());
  box->SetDropDownOpen(false);
  Sleep(500);
  EXPECT_FALSE(box->IsDropDownOpen());
  EXPECT_EQ("[Esc]", Inputs().back());
  // SelectItemAt reports a disabled item by throwing, so the call is wrapped in FailureOf; the
  // message carries the caption handed in with the index.
  const std::optional<CqxInvokeException> disabled = FailureOf([&] { box->SelectItemAt(2, OLESTR("Lily")); });
  ASSERT_TRUE(disabled);
  EXPECT_EQ(WString(OLESTR("The combo box item Lily is disabled.")), disabled->Message());
}

TEST_F(PrestoTest, AListBoxClickMustLieInsideTheItem) {
  CqxOperaControlListBox *box = MakeBox<CqxOperaControlListBox>(OLESTR("tools"));
  ComPtr<IDispatch> bounds;
  ASSERT_EQ(S_OK, box->get_wItemBounds(Variant::Int(1), bounds.ReleaseAndGetAddressOf()));
  LONG width = 0, height = 0, top = 0;
  ComPtr<IqxBounds> rect = bounds.Query<IqxBounds>();
  rect->get_Width(&width);
  rect->get_Height(&height);
  rect->get_Top(&top);
  EXPECT_EQ(16, height);
  // Rows are 16 high and start below the top border, so item 1 begins at clientTop + 1 * 16.
  EXPECT_EQ(IntOf(Element(OLESTR("tools")), OLESTR("clientTop")) + 16, top) << "the second row, in the box";

  struct Case {
    LONG x, y;
    bool fails;
  };
  // Points count from the item's own corner, and the far edges are exclusive: with a height of 16,
  // y = 15 is accepted and y = 16 is refused.
  const Case cases[] = {
      {5, 3, false}, {width - 1, height - 1, false}, {width, 3, true}, {5, height, true}, {-2, 3, true},
  };
  for (const Case &c : cases) {
    const std::optional<CqxInvokeException> failure =
        FailureOf([&] { box->ClickItemAt(1, OLESTR("Rake"), c.x, c.y, 0, false, kLeft); });
    EXPECT_EQ(c.fails, failure.has_value()) << c.x << "," << c.y;
    if (failure) {
      // The message repeats the point exactly as it was requested, so the last case must read "-2,
      // 3".
      const std::string point = std::to_string(c.x) + ", " + std::to_string(c.y);
      EXPECT_EQ(WString(OLESTR("There was an attempt to perform an action at point (")) +
                    WString(point.begin(), point.end()) + OLESTR("), which is beyond the item's bounds."),
                failure->Message());
    }
  }
  // The point 5, 3 was accepted for item 1 above, so the failure here comes from the item's state
  // and not from its bounds.
  const std::optional<CqxInvokeException> disabled =
      FailureOf([&] { box->ClickItemAt(2, OLESTR("Hoe"), 5, 3, 0, false, kLeft); });
  ASSERT_TRUE(disabled);
  EXPECT_EQ(WString(OLESTR("The listbox item Hoe is disabled.")), disabled->Message());
}

TEST_F(PrestoTest, AListBoxItemOutOfViewIsScrolledToByTheWheelOnlyWhilePlaying) {
  CqxOperaControlListBox *box = MakeBox<CqxOperaControlListBox>(OLESTR("tools"));
  const WString outOfView = OLESTR(
      "Unable to get the bounds of the list box item Hose, because it is not currently visible in the list "
      "box.");
  // Outside playback the item must be refused before anything is sent, so the record of inputs
  // stays empty as well.
  SetPlaying(false);
  const std::optional<CqxInvokeException> refused =
      FailureOf([&] { box->ClickItemAt(5, OLESTR("Hose"), kNoPoint, kNoPoint, 0, false, kLeft); });
  ASSERT_TRUE(refused);
  EXPECT_EQ(outOfView, refused->Message());
  EXPECT_TRUE(Inputs().empty());

  SetPlaying(true);
  box->ClickItemAt(5, OLESTR("Hose"), kNoPoint, kNoPoint, 0, false, kLeft);
  Sleep(1000);
  // How many wheel turns it takes depends on the list, so the checks fix the first and last input
  // and ask for at least one of each kind.
  ASSERT_GE(Inputs().size(), 2u);
  EXPECT_EQ("wheel -1 in OperaWindowClass", Inputs().front()) << "down, toward the item";
  EXPECT_EQ("click in OperaWindowClass", Inputs().back());
  EXPECT_EQ(5, IntOf(Element(OLESTR("tools")), OLESTR("selectedIndex")));

  // And back up to the first item.
  const size_t before = Inputs().size();
  // This call passes 0x4000 where the earlier ones passed 0, and item 5 has to stay selected
  // beside item 0 afterwards.
  box->ClickItemAt(0, OLESTR("Spade"), kNoPoint, kNoPoint, 0x4000, false, kLeft);
  Sleep(1000);
  // The first input after the mark must be a turn the other way: 1 goes up, where -1 went down.
  EXPECT_EQ("wheel 1 in OperaWindowClass", Inputs().at(before));
  EXPECT_TRUE(box->IsItemSelected(0));
  EXPECT_TRUE(box->IsItemSelected(5));
}

TEST_F(PrestoTest, AListThatDoesNotMoveUnderTheWheelGivesUpAfterTheStateChangeTimeout) {
  CqxOperaControlListBox *box = MakeBox<CqxOperaControlListBox>(OLESTR("tools"));
  // Dropped turns are still recorded but never reach the browser, so the list stays where it is
  // while the wheel keeps being turned.
  DropWheelTurns();
  const DWORD start = GetTickCount();
  const std::optional<CqxInvokeException> failure =
      FailureOf([&] { box->ClickItemAt(5, OLESTR("Hose"), kNoPoint, kNoPoint, 0, false, kLeft); });
  const DWORD spent = GetTickCount() - start;
  ASSERT_TRUE(failure);
  EXPECT_EQ(WString(OLESTR("Unable to get the bounds of the list box item Hose, because it is not currently "
                           "visible in the list box.")),
            failure->Message());
  // SetUp stores kTimeout, 2000 ms, as the state change timeout. The failure must therefore come
  // no sooner than 2000 ms and before 4000 ms, which rules out both giving up at once and waiting
  // through a second full timeout.
  EXPECT_GE(spent, static_cast<DWORD>(kTimeout));
  EXPECT_LT(spent, static_cast<DWORD>(2 * kTimeout));
  EXPECT_GT(Inputs().size(), 1u) << "the wheel was turned again and again";
}

}  // namespace
}  // namespace qxOpenAppHook::testing
