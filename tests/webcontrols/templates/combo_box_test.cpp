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

class ComboBoxTest : public TemplatesTest {
 protected:
  // The box gets its own copy of the list, so what happened is read from combo->list; the local
  // list a test started with does not change.
  TestComboBox *Combo(ScriptedList list) { return MakeBox<TestComboBox>(std::move(list)); }
};

// Nothing is selected at first, and the indexes run from 0, so 'green' is item 1.
ScriptedList ThreeColours() {
  return ScriptedList::WithItems({OLESTR("red"), OLESTR("green"), OLESTR("blue")});
}

TEST_F(ComboBoxTest, AnActionOnAListAlreadyInThatStateIsAMessageAndNothingElse) {
  for (bool open : {true, false}) {
    SCOPED_TRACE(open ? "open" : "closed");
    Host().Log().Clear();
    ScriptedList list = ThreeColours();
    list.open = open;
    TestComboBox *combo = Combo(list);

    // The state is read before anything is done, and a match ends the call. That is why there is
    // neither an input, a click nor a preparation below.
    EXPECT_EQ(open ? combo->OpenDropDown() : combo->CloseDropDown(), S_OK);

    const WString message =
        open ? OLESTR("The drop-down box is already open.") : OLESTR("The drop-down box is already closed.");
    EXPECT_EQ(Logged(), (std::vector<LoggedEntry>{{LogEntryKind::kMessage, message, OLESTR("")}}));
    EXPECT_EQ(combo->list.inputs, Inputs{});
    EXPECT_TRUE(BoxControl().Clicks().empty());
    EXPECT_EQ(BoxNode().InputPreparations(), 0);
  }
}

TEST_F(ComboBoxTest, OpeningPreparesTheInputTargetFirstAndClosingDoesNot) {
  // Without an input target on the node there would be nothing to prepare, and the count below
  // could not tell opening from closing.
  BoxNode().SetInputTarget(true);
  TestComboBox *combo = Combo(ThreeColours());

  EXPECT_EQ(combo->OpenDropDown(), S_OK);
  EXPECT_EQ(BoxNode().InputPreparations(), 1);
  // The recorded calls are kept in the order they were made, so positions in this one list show
  // which came first.
  const auto calls = Host().Calls().Calls();
  const auto preparation =
      std::find_if(calls.begin(), calls.end(), [](const auto &c) { return c.slot == 8; });
  const auto click = std::find_if(calls.begin(), calls.end(),
                                  [](const auto &c) { return c.service == "Control" && c.slot == 7; });
  // Both calls must exist before they are compared; an end iterator for the click would let the
  // order check pass without a click.
  ASSERT_TRUE(preparation != calls.end() && click != calls.end());
  EXPECT_LT(preparation - calls.begin(), click - calls.begin()) << "the target is prepared before the input";
  EXPECT_TRUE(combo->list.open);

  EXPECT_EQ(combo->CloseDropDown(), S_OK);
  // The count is still 1, so closing added no preparation of its own.
  EXPECT_EQ(BoxNode().InputPreparations(), 1);
  EXPECT_EQ(combo->list.inputs, (Inputs{"open", "close"}));
  EXPECT_EQ(Logged(), (std::vector<LoggedEntry>{
                          {LogEntryKind::kAction, OLESTR("The drop-down box was displayed."), OLESTR("")},
                          {LogEntryKind::kAction, OLESTR("The drop-down box was closed."), OLESTR("")}}));
}

// The wait lasts what the host's option says, not the fixture's value.
TEST_F(ComboBoxTest, TheWaitForTheListLastsTheHostsStateChangeTimeout) {
  Host().Options().Set(kStateChangeTimeoutOption, Variant::Int(230));
  ScriptedList list = ThreeColours();
  // The list ignores the input, so the wait runs its full length and shows where it ends.
  list.opensOnInput = false;
  TestComboBox *combo = Combo(list);
  EXPECT_EQ(combo->OpenDropDown(), kErrorAlreadyReported);
  (void)TakeThreadErrorDescription();
  const qx::host::Indication &wait = Host().Progress().Indications().back();
  EXPECT_EQ(wait.maximum, 230);
  // Steps of 50 ms fit five times below 230: 0, 50, 100, 150 and 200. The next would be 250, past
  // the limit.
  EXPECT_EQ(wait.positions, (std::vector<LONG>{0, 50, 100, 150, 200}));
}

TEST_F(ComboBoxTest, AListThatNeverOpensFailsAfterTheTimeoutPollingEvery50Milliseconds) {
  std::vector<LONG> everyStep;
  // The steps run from 0 to 950, twenty in all; the timeout itself is not among them.
  for (LONG elapsed = 0; elapsed < kTimeout; elapsed += 50) everyStep.push_back(elapsed);
  const struct {
    const char *member;
    HRESULT (*call)(TestComboBox *);
  } members[] = {
      {"OpenDropDown", [](TestComboBox *c) { return c->OpenDropDown(); }},
      {"SelectItem", [](TestComboBox *c) { return c->SelectItem(Variant::Int(1)); }},
  };
  for (const auto &member : members) {
    SCOPED_TRACE(member.member);
    ScriptedList list = ThreeColours();
    list.opensOnInput = false;
    TestComboBox *combo = Combo(list);
    // Making the box may read the list too, so only the reads from here on are counted. The
    // indications are counted the same way because the host keeps those of the earlier pass.
    const int readsBefore = combo->list.openStateReads;
    const size_t indications = Host().Progress().Indications().size();

    EXPECT_EQ(member.call(combo), kErrorAlreadyReported);

    EXPECT_EQ(TakeThreadErrorDescription(), OLESTR("Error\r\nThe drop-down box cannot be opened.\r\n"));
    ASSERT_EQ(Host().Progress().Indications().size(), indications + 1);
    const qx::host::Indication &wait = Host().Progress().Indications().back();
    EXPECT_EQ(wait.message, OLESTR("Waiting until the drop-down box appears."));
    EXPECT_EQ(wait.maximum, kTimeout);
    EXPECT_EQ(wait.positions, everyStep);
    EXPECT_TRUE(wait.ended);
    // One look before the first sleep and one after each; OpenDropDown also
    // looks once before it acts.
    const int expectedReads = static_cast<int>(everyStep.size()) + 1 + (member.member[0] == 'O' ? 1 : 0);
    EXPECT_EQ(combo->list.openStateReads - readsBefore, expectedReads);
    EXPECT_EQ(combo->list.inputs, Inputs{"open"}) << "a failed opening is not followed by a closing";
  }
  EXPECT_TRUE(Logged().empty());
}

TEST_F(ComboBoxTest, AHostThatStopsPlayingEndsTheWaitAtOnce) {
  ScriptedList list = ThreeColours();
  list.opensOnInput = false;
  TestComboBox *combo = Combo(list);
  // Playing stops at 120 ms, between two looks. The wait notices it at 150 ms and ends there
  // instead of going on to 1000 ms, with the same error as a timeout.
  qx::platform::ScheduleAfter(120, [this] { Host().Playback().SetPlaying(false); });

  EXPECT_EQ(combo->OpenDropDown(), kErrorAlreadyReported);

  EXPECT_EQ(TakeThreadErrorDescription(), OLESTR("Error\r\nThe drop-down box cannot be opened.\r\n"));
  EXPECT_EQ(Host().Progress().Indications().back().positions, (std::vector<LONG>{0, 50, 100}));
}

TEST_F(ComboBoxTest, SelectItemOpensSelectsAndWaitsForTheListToClose) {
  struct Case {
    const char *name;
    LONG selectedBefore;
    Variant item;
    const OLECHAR *caption;
  } cases[] = {
      {"by caption", 0, Variant::Text(OLESTR("gr*")), OLESTR("'green'")},
      {"the item already selected", 1, Variant::Int(1), OLESTR("1")},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Host().Log().Clear();
    ScriptedList list = ThreeColours();
    list.Select({c.selectedBefore});
    TestComboBox *combo = Combo(list);

    EXPECT_EQ(combo->SelectItem(c.item), S_OK);

    // There is no 'close' input, because the selection itself closes the list and the box merely
    // waits for that.
    EXPECT_EQ(combo->list.inputs, (Inputs{"open", "select 1"}));
    EXPECT_FALSE(combo->list.open);
    EXPECT_EQ(combo->list.SelectedIndex(), 1);
    EXPECT_EQ(Host().Progress().Indications().back().message,
              OLESTR("Waiting until the drop-down box closes."));
    EXPECT_EQ(Logged(), (std::vector<LoggedEntry>{
                            {LogEntryKind::kAction,
                             WString(OLESTR("The combo box item ")) + c.caption + OLESTR(" was selected."),
                             OLESTR("")}}));
  }
}

TEST_F(ComboBoxTest, AFailedSelectionClosesTheListAndReportsTheFirstFailureUnlessTheClosingFails) {
  struct Case {
    const char *name;
    Variant item;
    bool disabled, closesOnSelection, closesOnInput;
    Inputs inputs;
    const OLECHAR *failure;
  } cases[] = {
      {"unknown caption",
       Variant::Text(OLESTR("purple")),
       false,
       true,
       true,
       {"open", "close"},
       OLESTR("Error\r\nThe combo box item 'purple' not found.\r\nTotal number of items: 3.\r\n"
              "Items: 'red', 'green', 'blue'.")},
      {"disabled option",
       Variant::Int(1),
       true,
       true,
       true,
       {"open", "close"},
       OLESTR("Error\r\nThe combo box item 1 is disabled.\r\n")},
      {"list left open by the choice",
       Variant::Int(1),
       false,
       false,
       true,
       {"open", "select 1", "close"},
       OLESTR("Error\r\nThe drop-down box cannot be closed.\r\n")},
      {"unknown caption in a list that no input closes: the closing failure is told",
       Variant::Text(OLESTR("purple")),
       false,
       false,
       false,
       {"open", "close"},
       OLESTR("Error\r\nThe drop-down box cannot be closed.\r\n")},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedList list = ThreeColours();
    list.options[1].disabled = c.disabled;
    list.closesOnSelection = c.closesOnSelection;
    list.closesOnInput = c.closesOnInput;
    TestComboBox *combo = Combo(list);

    EXPECT_EQ(combo->SelectItem(c.item), kErrorAlreadyReported);

    EXPECT_EQ(TakeThreadErrorDescription(), c.failure);
    EXPECT_EQ(combo->list.inputs, c.inputs);
    EXPECT_EQ(combo->list.open, !c.closesOnInput);
  }
  EXPECT_TRUE(Logged().empty());
}

TEST_F(ComboBoxTest, ABoxThatKeepsItsListOpenNeitherWaitsForNorClosesIt) {
  for (const OLECHAR *item : {OLESTR("green"), OLESTR("purple")}) {
    SCOPED_TRACE(::testing::Message() << (item[0] == u'g' ? "known" : "unknown") << " item");
    ScriptedList list = ThreeColours();
    list.keepsDropDownOpen = true;
    // The list would stay open after a selection, so a box that waited for it to close would run
    // into the timeout and fail.
    list.closesOnSelection = false;
    TestComboBox *combo = Combo(list);
    const size_t indications = Host().Progress().Indications().size();

    const HRESULT hr = combo->SelectItem(Variant::Text(item));

    EXPECT_TRUE(combo->list.open);
    // A known item succeeds with the list still open. An unknown one fails, and even then no
    // 'close' follows, unlike in the test before.
    if (item[0] == u'g') {
      EXPECT_EQ(hr, S_OK);
      EXPECT_EQ(combo->list.inputs, (Inputs{"open", "select 1"}));
    } else {
      EXPECT_EQ(hr, kErrorAlreadyReported);
      EXPECT_EQ(combo->list.inputs, Inputs{"open"});
    }
    // Only the opening waited.
    EXPECT_EQ(Host().Progress().Indications().size(), indications + 1);
  }
}

TEST_F(ComboBoxTest, ReadsAnswerThePageWithoutInputOrEntries) {
  struct Case {
    const char *name;
    ScriptedList list;
    const OLECHAR *itemList;
  } cases[] = {
      {"no items", ScriptedList{}, OLESTR("")},
      {"one item", ScriptedList::WithItems({OLESTR("only")}), OLESTR("only")},
      {"three items", ThreeColours(), OLESTR("red;green;blue")},
  };
  for (Case &c : cases) {
    SCOPED_TRACE(c.name);
    TestComboBox *combo = Combo(c.list);
    Bstr text;
    // The same Bstr takes one answer after another, so each is checked before the next call
    // replaces it.
    ASSERT_EQ(combo->get_wListSeparator(text.Out()), S_OK);
    EXPECT_EQ(text.Str(), OLESTR(";")) << "a fresh concrete box";
    ASSERT_EQ(combo->get_wItemList(text.Out()), S_OK);
    EXPECT_EQ(text.Str(), c.itemList);
    // The starting values differ from the expected ones, here and for the selected index, so a
    // member that returned S_OK without writing its answer would be noticed.
    LONG count = -1;
    ASSERT_EQ(combo->get_wItemCount(&count), S_OK);
    EXPECT_EQ(count, static_cast<LONG>(c.list.options.size()));
    LONG selected = 0;
    ASSERT_EQ(combo->get_wSelectedIndex(&selected), S_OK);
    // None of the three lists has a selection, and that is reported as -1 with S_OK, not as a
    // failure.
    EXPECT_EQ(selected, -1);
  }

  ScriptedList list = ThreeColours();
  list.Select({2});
  TestComboBox *combo = Combo(list);
  Bstr text;
  // The separator goes between items only, so three items get it twice and there is none at the
  // end.
  ASSERT_EQ(combo->put_wListSeparator(Bstr(OLESTR(" | ")).Get()), S_OK);
  ASSERT_EQ(combo->get_wItemList(text.Out()), S_OK);
  EXPECT_EQ(text.Str(), OLESTR("red | green | blue"));
  // The text of the box is the caption of the selected item, here item 2.
  ASSERT_EQ(combo->get_wText(text.Out()), S_OK);
  EXPECT_EQ(text.Str(), OLESTR("blue"));
  ASSERT_EQ(combo->get_wItem(1, text.Out()), S_OK);
  EXPECT_EQ(text.Str(), OLESTR("green"));
  VARIANT_BOOL open = VARIANT_TRUE;
  ASSERT_EQ(combo->get_wIsDropDownOpen(&open), S_OK);
  EXPECT_EQ(open, VARIANT_FALSE);
  // Index 3 is one past the last item. The error gives the number of items but not their captions,
  // which SelectItem adds when a caption is not found.
  EXPECT_EQ(combo->get_wItem(3, text.Out()), kErrorAlreadyReported);
  EXPECT_EQ(TakeThreadErrorDescription(),
            OLESTR("Error\r\nThe combo box item 3 not found.\r\nTotal number of items: 3."));

  EXPECT_EQ(combo->list.inputs, Inputs{});
  EXPECT_TRUE(Logged().empty());
}

TEST_F(ComboBoxTest, TheItemTableHasOneValueColumn) {
  TestComboBox *combo = Combo(ThreeColours());
  ComPtr<IqxCtrlTableDataSource> table = LastBox().Query<IqxCtrlTableDataSource>();
  ASSERT_TRUE(table);
  // COM compares objects by their IUnknown, so equal pointers show that the table is the box
  // itself and not a separate helper.
  EXPECT_EQ(table.Query<IUnknown>(), LastBox().Query<IUnknown>());
  LONG rows = 0, columns = 0;
  EXPECT_EQ(table->GetRowCount(&rows), S_OK);
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(table->GetColumnCount(&columns), S_OK);
  EXPECT_EQ(columns, 1);
  Bstr name;
  // Columns count from 0, so with one column the index 1 is already out of range.
  EXPECT_EQ(table->GetColumnName(1, name.Out()), E_INVALIDARG);
  ASSERT_EQ(table->GetColumnName(0, name.Out()), S_OK);
  EXPECT_EQ(name.Str(), OLESTR("Value"));
  Variant cell;
  // The row comes first and the column second. Row 0 exists, so the refusal here is due to the
  // column alone.
  EXPECT_EQ(table->GetCellValue(0, 1, cell.Out()), E_INVALIDARG);
  ASSERT_EQ(table->GetCellValue(2, 0, cell.Out()), S_OK);
  // The type is checked before the union is read, because bstrVal is meaningful only for VT_BSTR.
  ASSERT_EQ(cell.vt, VT_BSTR);
  EXPECT_EQ(WString(cell.bstrVal), OLESTR("blue"));
  // A wrong row fails differently from a wrong column: it goes through the item lookup, which has
  // already reported its error.
  EXPECT_EQ(table->GetCellValue(3, 0, cell.Out()), kErrorAlreadyReported) << "wItem's failure as it is";
  EXPECT_EQ(table->Reserved7(), S_OK);
  EXPECT_EQ(table->Reserved8(), S_OK);
  EXPECT_EQ(combo->list.inputs, Inputs{});
}

}  // namespace
}  // namespace qxOpenAppHook::testing
