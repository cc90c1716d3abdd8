#include <gtest/gtest.h>

#include "qxcom/bstr.h"
#include "templates_fixture.h"

namespace qxOpenAppHook::testing {
namespace {

using qx::com::Bstr;
using qx::com::ComPtr;
using qx::com::Variant;
using qx::com::WString;
using qx::host::LogEntryKind;
using Inputs = std::vector<std::string>;

class ListBoxTest : public TemplatesTest {
 protected:
  // The fixture keeps the reference that owns the box, so the returned pointer is borrowed and
  // must not be released by the test. It stays valid when later cases add further boxes.
  TestListBox *ListBox(ScriptedList list) { return MakeBox<TestListBox>(std::move(list)); }
};

// Three enabled-by-default choices with nothing selected, at indexes 0 to 2. Multiple selection is
// the default here, and tests of the single-selection rules pass false.
ScriptedList Fruit(bool multiple = true) {
  ScriptedList list = ScriptedList::WithItems({OLESTR("apple"), OLESTR("banana"), OLESTR("cherry")});
  list.multiple = multiple;
  return list;
}

ScriptedList WithSelected(ScriptedList list, std::initializer_list<LONG> selected) {
  list.Select(selected);
  return list;
}

// An integer held by reference, as a script's variable passes it.
Variant MinusOneByReference() {
  static LONG minusOne = -1;
  Variant value;
  value.vt = VT_I4 | VT_BYREF;
  value.plVal = &minusOne;
  return value;
}

// One flag per option in page order, so apple and cherry selected gives {true, false, true}.
std::vector<bool> Selection(const ScriptedList &list) {
  std::vector<bool> selected;
  for (const ScriptedOption &option : list.options) selected.push_back(option.selected);
  return selected;
}

// All eight click members run against the same item, banana at index 1, so the cases differ only
// in button, single or double click, shift value and point. The first case finds the item by the
// wildcard text 'ban*', yet the log names the full text 'banana'; the others pass an index, and
// the log shows that index.
TEST_F(ListBoxTest, EveryClickMemberClicksThroughTheAgentAndNamesButtonShiftAndPoint) {
  struct Case {
    const char *name;
    // Plain function pointers suffice because the lambdas in the table capture nothing.
    HRESULT (*call)(TestListBox *);
    // Reads as the item index, the button, an optional 'double' and the shift value in hex. The
    // shift value is passed on unchanged: -2 arrives as 0xfffffffe, although the log words it as
    // the Shift key.
    std::string input;
    qx::host::MouseButton button;
    // Points given to the XY members are relative to the item, so its top of 16 is added: (3, 4)
    // becomes (3, 20). Members without a point, and the point (-1, -1), click the centre: 120 / 2
    // = 60 and 16 + 16 / 2 = 24.
    qx::host::InputPoint point;  // in the window: the item is (0, 16)-(120, 32)
    const OLECHAR *text, *details;
  } cases[] = {
      {"ClickItem",
       [](TestListBox *b) { return b->ClickItem(Variant::Text(OLESTR("ban*")), skNoShift); },
       "click 1 left 0x0",
       qx::host::MouseButton::kLeft,
       {60, 24},
       OLESTR("The listbox item 'banana' was clicked with the left mouse button."),
       OLESTR("A click with no key pressed.")},
      {"DblClickItem",
       [](TestListBox *b) { return b->DblClickItem(Variant::Int(1), skAlt); },
       "click 1 left double 0x8000",
       qx::host::MouseButton::kLeft,
       {60, 24},
       OLESTR("The listbox item 1 was double-clicked with the left mouse button."),
       OLESTR("A click with the Alt key pressed.")},
      {"ClickItemXY",
       [](TestListBox *b) { return b->ClickItemXY(Variant::Int(1), 0, 0, skShift + skCtrl); },
       "click 1 left 0x6000",
       qx::host::MouseButton::kLeft,
       {0, 16},
       OLESTR("The listbox item 1 was clicked with the left mouse button."),
       OLESTR("A click at point (0, 0) with the Shift + Control key pressed.")},
      {"DblClickItemXY",
       [](TestListBox *b) { return b->DblClickItemXY(Variant::Int(1), 119, 15, skNoShift); },
       "click 1 left double 0x0",
       qx::host::MouseButton::kLeft,
       {119, 31},
       OLESTR("The listbox item 1 was double-clicked with the left mouse button."),
       OLESTR("A click at point (119, 15) with no key pressed.")},
      {"ClickItemR",
       [](TestListBox *b) { return b->ClickItemR(Variant::Int(1), skCtrl); },
       "click 1 right 0x4000",
       qx::host::MouseButton::kRight,
       {60, 24},
       OLESTR("The listbox item 1 was clicked with the right mouse button."),
       OLESTR("A click with the Control key pressed.")},
      {"DblClickItemR",
       [](TestListBox *b) { return b->DblClickItemR(Variant::Int(1), skShift); },
       "click 1 right double 0x2000",
       qx::host::MouseButton::kRight,
       {60, 24},
       OLESTR("The listbox item 1 was double-clicked with the right mouse button."),
       OLESTR("A click with the Shift key pressed.")},
      {"ClickItemRXY",
       [](TestListBox *b) { return b->ClickItemRXY(Variant::Int(1), 3, 4, -2); },
       "click 1 right 0xfffffffe",
       qx::host::MouseButton::kRight,
       {3, 20},
       OLESTR("The listbox item 1 was clicked with the right mouse button."),
       OLESTR("A click at point (3, 4) with the Shift key pressed.")},
      {"DblClickItemRXY",
       [](TestListBox *b) { return b->DblClickItemRXY(Variant::Int(1), -1, -1, skAlt + skShift); },
       "click 1 right double 0xa000",
       qx::host::MouseButton::kRight,
       {60, 24},
       OLESTR("The listbox item 1 was double-clicked with the right mouse button."),
       OLESTR("A click at point (-1, -1) with the Shift + Alt key pressed.")},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Host().Log().Clear();
    // The input service outlives the case, so without this the count of one delivered click below
    // would fail from the second case on.
    Input().Recorded().Clear();
    TestListBox *box = ListBox(Fruit());

    EXPECT_EQ(c.call(box), S_OK);

    EXPECT_EQ(box->list.inputs, Inputs{c.input});
    EXPECT_EQ(Logged(), (std::vector<LoggedEntry>{{LogEntryKind::kAction, c.text, c.details}}));
    // ASSERT rather than EXPECT, because the next line indexes the first element and would read
    // past the end of an empty list.
    ASSERT_EQ(Input().Recorded().Delivered().size(), 1u);
    const auto &click = std::get<qx::host::ClickInput>(Input().Recorded().Delivered()[0]);
    EXPECT_EQ(click.window, box->list.window);
    EXPECT_EQ(click.point, c.point);
    EXPECT_EQ(click.button, c.button);
    // The expected flag is derived from the input text, so the table needs no separate column for
    // it.
    EXPECT_EQ(click.doubleClick, c.input.find("double") != std::string::npos);
  }
}

// The bounds are half-open: for an item 120 wide and 16 high, (119, 15) is the last point
// accepted, while x = 120 or y = 16 fails. Only the pair (-1, -1) stands for the centre; (-1, 0)
// is an ordinary point outside the item. The disabled check comes before the bounds check, which
// is why (500, 500) on a disabled item reports the item as disabled.
TEST_F(ListBoxTest, APointOutsideTheItemOrADisabledOptionFailsBeforeAnyInput) {
  struct Case {
    LONG x, y;
    bool disabled;
    const OLECHAR *failure;  // none: the click is made
  } cases[] = {
      {0, 0, false, nullptr},
      {119, 15, false, nullptr},
      {-1, -1, false, nullptr},
      {120, 0, false,
       OLESTR("There was an attempt to perform an action at point (120, 0), which is beyond the item's "
              "bounds.")},
      {0, 16, false,
       OLESTR(
           "There was an attempt to perform an action at point (0, 16), which is beyond the item's bounds.")},
      {-1, 0, false,
       OLESTR(
           "There was an attempt to perform an action at point (-1, 0), which is beyond the item's bounds.")},
      {-1, -1, true, OLESTR("The listbox item 'banana' is disabled.")},
      {500, 500, true, OLESTR("The listbox item 'banana' is disabled.")},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(::testing::Message() << "(" << c.x << ", " << c.y << ")" << (c.disabled ? " disabled" : ""));
    ScriptedList list = Fruit();
    list.options[1].disabled = c.disabled;
    TestListBox *box = ListBox(list);

    const HRESULT hr = box->ClickItemXY(Variant::Text(OLESTR("banana")), c.x, c.y, skNoShift);

    if (!c.failure) {
      EXPECT_EQ(hr, S_OK);
      EXPECT_EQ(box->list.inputs.size(), 1u);
      continue;
    }
    EXPECT_EQ(hr, kErrorAlreadyReported);
    EXPECT_EQ(TakeThreadErrorDescription(), WString(OLESTR("Error\r\n")) + c.failure + OLESTR("\r\n"));
    // A refused click must leave the page untouched, not merely return an error.
    EXPECT_EQ(box->list.inputs, Inputs{});
  }
  // The keys add up over the whole loop: the first three cases click, and the five that fail add
  // nothing.
  EXPECT_TRUE(Input().AgentKeys().size() == 3u) << "only the clicks made asked for an agent";
}

TEST_F(ListBoxTest, SelectItemClicksAsTheSelectionModeWants) {
  struct Case {
    const char *name;
    ScriptedList list;
    Variant item;
    bool select;
    HRESULT result;
    Inputs inputs;
    std::vector<LoggedEntry> logged;
    const OLECHAR *failure;
  } cases[] = {
      {"all of an empty single-selection list box",
       ScriptedList{},
       Variant::Int(-1),
       true,
       S_OK,
       {},
       {},
       OLESTR("")},
      {"all, multiple",
       Fruit(),
       Variant::Int(-1),
       true,
       S_OK,
       {"click 0 left 0x4000", "click 1 left 0x4000", "click 2 left 0x4000"},
       {{LogEntryKind::kAction, OLESTR("All listbox items were selected."), OLESTR("")}},
       OLESTR("")},
      {"all, single selection",
       Fruit(false),
       Variant::Int(-1),
       true,
       kErrorAlreadyReported,
       {},
       {},
       OLESTR("Error\r\nThe listbox does not support multiple selection.\r\n")},
      {"unselect all, single selection",
       Fruit(false),
       Variant::Int(-1),
       false,
       kErrorAlreadyReported,
       {},
       {},
       OLESTR("Error\r\nThe listbox does not support multiple selection.\r\n")},
      {"one, multiple: a Control-click",
       Fruit(),
       Variant::Text(OLESTR("cherry")),
       true,
       S_OK,
       {"click 2 left 0x4000"},
       {{LogEntryKind::kAction, OLESTR("The listbox item 'cherry' was selected."), OLESTR("")}},
       OLESTR("")},
      {"one, single selection: a plain click",
       Fruit(false),
       Variant::Int(2),
       true,
       S_OK,
       {"click 2 left 0x0"},
       {{LogEntryKind::kAction, OLESTR("The listbox item 2 was selected."), OLESTR("")}},
       OLESTR("")},
      {"already unselected",
       Fruit(),
       Variant::Text(OLESTR("apple")),
       false,
       S_OK,
       {},
       {{LogEntryKind::kMessage, OLESTR("The listbox item 'apple' is already unselected."), OLESTR("")}},
       OLESTR("")},
      {"unselect one, single selection: no way to do it",
       WithSelected(Fruit(false), {1}),
       Variant::Int(1),
       false,
       kErrorAlreadyReported,
       {},
       {},
       OLESTR("Error\r\nThe listbox does not support multiple selection.\r\n")},
      {"all, by reference",
       Fruit(),
       MinusOneByReference(),
       true,
       S_OK,
       {"click 0 left 0x4000", "click 1 left 0x4000", "click 2 left 0x4000"},
       {{LogEntryKind::kAction, OLESTR("All listbox items were selected."), OLESTR("")}},
       OLESTR("")},
      {"true is index 1, not all items",
       Fruit(),
       Variant::Bool(true),
       true,
       S_OK,
       {"click 1 left 0x4000"},
       {{LogEntryKind::kAction, OLESTR("The listbox item 1 was selected."), OLESTR("")}},
       OLESTR("")},
  };
  for (Case &c : cases) {
    SCOPED_TRACE(c.name);
    Host().Log().Clear();
    TestListBox *box = ListBox(c.list);

    EXPECT_EQ(box->SelectItem(c.item, c.select ? VARIANT_TRUE : VARIANT_FALSE), c.result);

    EXPECT_EQ(box->list.inputs, c.inputs);
    EXPECT_EQ(Logged(), c.logged);
    EXPECT_EQ(TakeThreadErrorDescription(), c.failure);
  }
}

// The calls build on each other. Items 0 and 2 start selected; the first call clicks item 2 off,
// so the second finds only item 0 still selected and clicks just that one, since a Control-click
// on an unselected item would select it.
TEST_F(ListBoxTest, UnselectingOneItemAndAllItems) {
  ScriptedList list = Fruit();
  list.Select({0, 2});
  TestListBox *box = ListBox(list);
  EXPECT_EQ(box->SelectItem(Variant::Int(2), VARIANT_FALSE), S_OK);
  EXPECT_EQ(box->SelectItem(Variant::Int(-1), VARIANT_FALSE), S_OK);
  EXPECT_EQ(box->list.inputs, (Inputs{"click 2 left 0x4000", "click 0 left 0x4000"}));
  EXPECT_EQ(Selection(box->list), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(Logged(),
            (std::vector<LoggedEntry>{
                {LogEntryKind::kAction, OLESTR("The listbox item 2 was unselected."), OLESTR("")},
                {LogEntryKind::kAction, OLESTR("All listbox items were unselected."), OLESTR("")}}));
}

// Each case starts with items 0 and 2 selected and names the full selection wanted, not a change
// to it. For 'apple;banana' item 0 already fits, item 1 is clicked on and item 2 off. An empty
// text clears the selection, and its details end in a bare full stop after the colon.
TEST_F(ListBoxTest, MultiSelectClicksOnlyTheItemsWhoseSelectionDiffers) {
  struct Case {
    const char *name;
    Variant items;
    Inputs inputs;
    std::vector<bool> selection;
    const OLECHAR *details;
  } cases[] = {
      {"a text list",
       Variant::Text(OLESTR("apple;banana")),
       {"click 1 left 0x4000", "click 2 left 0x4000"},
       {true, true, false},
       OLESTR("The list of selected items:\r\napple\r\nbanana.")},
      {"one integer",
       Variant::Int(1),
       {"click 0 left 0x4000", "click 1 left 0x4000", "click 2 left 0x4000"},
       {false, true, false},
       OLESTR("The list of selected items:\r\nbanana.")},
      {"an empty text",
       Variant::Text(OLESTR("")),
       {"click 0 left 0x4000", "click 2 left 0x4000"},
       {false, false, false},
       OLESTR("The list of selected items:.")},
  };
  for (Case &c : cases) {
    SCOPED_TRACE(c.name);
    Host().Log().Clear();
    ScriptedList list = Fruit();
    list.Select({0, 2});
    TestListBox *box = ListBox(list);

    EXPECT_EQ(box->MultiSelect(c.items), S_OK);

    EXPECT_EQ(box->list.inputs, c.inputs);
    EXPECT_EQ(Selection(box->list), c.selection);
    EXPECT_EQ(Logged(), (std::vector<LoggedEntry>{
                            {LogEntryKind::kAction,
                             OLESTR("The number of selected items has changed (see details)."), c.details}}));
  }
}

TEST_F(ListBoxTest, MultiSelectOverADisabledOptionNamesItsIndexAndStopsThere) {
  ScriptedList list = Fruit();
  list.options[1].disabled = true;
  TestListBox *box = ListBox(list);

  EXPECT_EQ(box->MultiSelect(Variant::Text(OLESTR("apple;banana;cherry"))), kErrorAlreadyReported);

  EXPECT_EQ(TakeThreadErrorDescription(), OLESTR("Error\r\nThe listbox item 1 is disabled.\r\n"));
  EXPECT_EQ(box->list.inputs, Inputs{"click 0 left 0x4000"});
  EXPECT_TRUE(Logged().empty());
}

// The integer is an index, not a number of items to select: from an empty selection, 2 yields one
// click, on cherry. A single-selection box refuses the call before any input, even though just one
// item is asked for.
TEST_F(ListBoxTest, MultiSelectOfTwoSelectsExactlyThatItem) {
  TestListBox *box = ListBox(Fruit());
  EXPECT_EQ(box->MultiSelect(Variant::Int(2)), S_OK);
  EXPECT_EQ(Selection(box->list), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(box->list.inputs, Inputs{"click 2 left 0x4000"});

  TestListBox *single = ListBox(Fruit(false));
  EXPECT_EQ(single->MultiSelect(Variant::Int(2)), kErrorAlreadyReported);
  EXPECT_EQ(TakeThreadErrorDescription(),
            OLESTR("Error\r\nThe listbox does not support multiple selection.\r\n"));
  EXPECT_EQ(single->list.inputs, Inputs{});
}

TEST_F(ListBoxTest, ReadsAnswerThePageWithoutInputOrEntries) {
  ScriptedList list = Fruit();
  TestListBox *box = ListBox(list);
  Bstr text;
  ASSERT_EQ(box->get_wSelectedItems(text.Out()), S_OK);
  EXPECT_EQ(text.Str(), OLESTR("")) << "nothing selected";
  ASSERT_EQ(box->get_wListSeparator(text.Out()), S_OK);
  EXPECT_EQ(text.Str(), OLESTR(";"));
  // Changes the page behind the box's back; the next read must show it, so the box may not keep an
  // earlier answer.
  box->list.Select({0, 2});
  ASSERT_EQ(box->get_wSelectedItems(text.Out()), S_OK);
  EXPECT_EQ(text.Str(), OLESTR("apple;cherry"));
  ASSERT_EQ(box->get_wItemList(text.Out()), S_OK);
  EXPECT_EQ(text.Str(), OLESTR("apple;banana;cherry"));
  VARIANT_BOOL selected = VARIANT_FALSE;
  ASSERT_EQ(box->get_wSelected(Variant::Text(OLESTR("ch*")), &selected), S_OK);
  EXPECT_EQ(selected, VARIANT_TRUE);
  // Starts at -1 so that the expected 0 proves the call wrote it. With items 0 and 2 selected, the
  // first one is reported.
  LONG index = -1;
  ASSERT_EQ(box->get_wSelectedIndex(&index), S_OK);
  EXPECT_EQ(index, 0);
  ASSERT_EQ(box->get_wItem(1, text.Out()), S_OK);
  EXPECT_EQ(text.Str(), OLESTR("banana"));
  // Here -1 is just an index out of range; it does not mean all items as it does in SelectItem.
  EXPECT_EQ(box->get_wItem(-1, text.Out()), kErrorAlreadyReported);
  EXPECT_EQ(TakeThreadErrorDescription(),
            OLESTR("Error\r\nThe listbox item -1 not found.\r\nTotal number of items: 3."));

  // The same box, seen through its table interface: it offers a single column, so column 1 is
  // already an invalid argument.
  ComPtr<IqxCtrlTableDataSource> table = LastBox().Query<IqxCtrlTableDataSource>();
  Bstr column;
  ASSERT_EQ(table->GetColumnName(0, column.Out()), S_OK);
  EXPECT_EQ(column.Str(), OLESTR("Value"));
  EXPECT_EQ(table->GetColumnName(1, column.Out()), E_INVALIDARG);

  EXPECT_EQ(box->list.inputs, Inputs{});
  EXPECT_TRUE(Logged().empty());
}

// Cherry is item 2, and items are 16 high, so Top is 2 * 16 = 32 and Bottom is 48. The values are
// read through IDispatch by name, the way a script reaches them.
TEST_F(ListBoxTest, ItemBoundsAreANewBoundsObjectReachableByName) {
  TestListBox *box = ListBox(Fruit());
  ComPtr<IDispatch> bounds;
  ASSERT_EQ(box->get_wItemBounds(Variant::Text(OLESTR("cherry")), bounds.ReleaseAndGetAddressOf()), S_OK);
  ASSERT_TRUE(bounds);
  const struct {
    const OLECHAR *name;
    LONG value;
  } properties[] = {{OLESTR("Left"), 0},    {OLESTR("Top"), 32},    {OLESTR("Right"), 120},
                    {OLESTR("Bottom"), 48}, {OLESTR("Width"), 120}, {OLESTR("Height"), 16}};
  for (const auto &property : properties) {
    // GetIDsOfNames takes non-const strings, hence the cast.
    LPOLESTR names[] = {const_cast<LPOLESTR>(property.name)};
    DISPID id = 0;
    ASSERT_EQ(bounds->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id), S_OK);
    DISPPARAMS none = {nullptr, nullptr, 0, 0};
    Variant value;
    ASSERT_EQ(bounds->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, value.Out(),
                             nullptr, nullptr),
              S_OK);
    EXPECT_EQ(value.lVal, property.value);
  }
  ComPtr<IDispatch> none;
  EXPECT_EQ(box->get_wItemBounds(Variant::Text(OLESTR("kiwi")), none.ReleaseAndGetAddressOf()),
            kErrorAlreadyReported);
  // On failure the out pointer stays null, so a caller has nothing to release.
  EXPECT_FALSE(none);
}

}  // namespace
}  // namespace qxOpenAppHook::testing
