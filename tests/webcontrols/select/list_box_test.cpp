#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "framework/errors/report_invoke_error.h"
#include "qxbounds.h"
#include "select_fixture.h"
#include "webcontrols/select/cr_control_list_box.h"

namespace qxOpenAppHook::testing {
namespace {

using qx::com::ComPtr;
using qx::com::Variant;
using Strings = std::vector<std::string>;
using Indexes = std::vector<LONG>;
// left, top, right, bottom
using Edges = std::array<LONG, 4>;

constexpr LONG kProbingVersion = 31, kCapturingVersion = 32;

class CrListBoxTest : public SelectTest {
 protected:
  // Replaces the fixture's own five items before the box is made. Items are selectable several at
  // a time unless the test passes false.
  CqxCrControlListBox *ListBox(std::initializer_list<const OLECHAR *> items, bool multiple = true) {
    Page().options.clear();
    for (const OLECHAR *item : items) Page().options.push_back({item});
    Page().multiple = multiple;
    return MakeBox<CqxCrControlListBox>();
  }
  // Adds the options after the box exists, which works because the page object reads its model at
  // the time of each call.
  CqxCrControlListBox *ManyItems(LONG count) {
    CqxCrControlListBox *box = ListBox({});
    for (LONG i = 0; i < count; ++i) Page().options.push_back({OLESTR("item")});
    return box;
  }
  // The clicks the host's agents were asked for: "7: -1, -1, 16384".
  Strings AgentClicks() {
    // One entry per recorded ClickAgent call, in call order: the slot, then the arguments as the
    // recorder wrote them.
    Strings clicks;
    for (const qx::host::RecordedCall &call : Host().Calls().CallsTo("ClickAgent"))
      clicks.push_back(std::to_string(call.slot) + ": " + call.arguments);
    return clicks;
  }
  static Edges EdgesOf(IDispatch *bounds) {
    ComPtr<IqxBounds> rect = ComPtr<IDispatch>(bounds).Query<IqxBounds>();
    Edges edges{};
    rect->get_Left(&edges[0]);
    rect->get_Top(&edges[1]);
    rect->get_Right(&edges[2]);
    rect->get_Bottom(&edges[3]);
    return edges;
  }
  // Gives the result code with the edges, so one comparison covers both. Without a bounds object
  // the edges are all zero.
  std::pair<HRESULT, Edges> ItemBounds(CqxCrControlListBox *box, LONG index) {
    ComPtr<IDispatch> bounds;
    const HRESULT hr = box->get_wItemBounds(Variant::Int(index), bounds.ReleaseAndGetAddressOf());
    return {hr, bounds ? EdgesOf(bounds.Get()) : Edges{}};
  }
  // The element's captures the node was asked for.
  size_t Captures() {
    // Node calls of other kinds are recorded under the same name, so the slot is what singles out
    // the captures.
    const auto calls = Host().Calls().CallsTo("Node");
    return static_cast<size_t>(
        std::count_if(calls.begin(), calls.end(), [](const auto &c) { return c.slot == 16; }));
  }
};

TEST_F(CrListBoxTest, APointInsideTheItemOrItsDefaultGoesToTheAgentUnchangedAnyOtherFails) {
  SetBrowserVersion(kProbingVersion);
  CqxCrControlListBox *box = ListBox({OLESTR("a"), OLESTR("b"), OLESTR("c")});

  EXPECT_EQ(box->ClickItemXY(Variant::Int(1), -1, 5, 0), kErrorAlreadyReported);
  EXPECT_EQ(TakeThreadErrorDescription(),
            OLESTR("Error\r\nThere was an attempt to perform an action at point (-1, 5), which is beyond the "
                   "item's bounds.\r\n"));
  EXPECT_TRUE(AgentClicks().empty());

  SetPointAccessible(false);
  EXPECT_EQ(box->ClickItemXY(Variant::Int(1), -1, -1, 0), S_OK);
  EXPECT_EQ(AgentClicks(), Strings{"7: -1, -1, 0"});
  // Item 1 is rows 16 to 31 of the element at (20, 100) of the browser's
  // page; the agent clicks the middle of its rectangle.
  EXPECT_EQ(Inputs(), Strings{"click 80,124 0"});
  EXPECT_EQ(Page().SelectedIndexes(), Indexes{1});
  // The element's centre is made visible first, when it cannot be clicked.
  EXPECT_EQ(ScrollCalls(),
            (Strings{"CheckPointAccessible 60,40", "CheckPointAccessible 60,40", "MakeVisible 60,40"}));
}

TEST_F(CrListBoxTest, SelectingAllControlClicksOnlyTheItemsNotSelected) {
  for (LONG version : {kProbingVersion, kCapturingVersion}) {
    SCOPED_TRACE(version);
    SetBrowserVersion(version);
    CqxCrControlListBox *box = ListBox({OLESTR("a"), OLESTR("b"), OLESTR("c")});
    Page().Select({0, 2});
    // Inputs pile up over both rounds of the loop, so only those after this position belong to the
    // current round.
    const size_t before = Inputs().size();

    EXPECT_EQ(box->SelectItem(Variant::Int(-1), VARIANT_TRUE), S_OK);

    const Strings clicks(Inputs().begin() + static_cast<long>(before), Inputs().end());
    // The check of clicks[0] below needs exactly one entry, hence the assertion that ends the
    // test. Item 1 alone was unselected, and 16384 is 0x4000, the bit with which the page toggles
    // an option.
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(clicks[0].ends_with(" 16384")) << clicks[0];
    EXPECT_EQ(Page().SelectedIndexes(), (Indexes{0, 1, 2}));
  }
}

TEST_F(CrListBoxTest, MultiSelectWithTheCaptureEndsWithExactlyTheListedItems) {
  SetBrowserVersion(kCapturingVersion);
  CqxCrControlListBox *box = ListBox({OLESTR("a"), OLESTR("b"), OLESTR("c")});
  // Starts with one listed item (0), one unlisted item (2) and a listed item still missing (1), so
  // the call has to keep, remove and add.
  Page().Select({0, 2});

  EXPECT_EQ(box->MultiSelect(Variant::Text(OLESTR("a;b"))), S_OK);

  EXPECT_EQ(Page().SelectedIndexes(), (Indexes{0, 1}));
  ASSERT_FALSE(Host().Log().Entries().empty());
  EXPECT_EQ(Host().Log().Entries().back().AdditionalText().substr(0, 35),
            OLESTR("The list of selected items:\r\na\r\nb."));
}

TEST_F(CrListBoxTest, ProbingScrollsAnItemIntoViewOnlyWhenAllowed) {
  SetBrowserVersion(kProbingVersion);
  CqxCrControlListBox *box = ManyItems(25);

  EXPECT_EQ(ItemBounds(box, 20).first, kErrorAlreadyReported);
  EXPECT_EQ(TakeThreadErrorDescription(), OLESTR("Error\r\nThe list box item 20 is invisible.\r\n"));
  EXPECT_EQ(Page().writes, Strings{}) << "the item bounds never scroll";

  // Options of 16 pixels: item 20 starts at 320.
  EXPECT_EQ(box->ClickItem(Variant::Int(20), 0), S_OK);
  EXPECT_EQ(Page().writes, Strings{"scrollTop=320"});
  EXPECT_EQ(Page().SelectedIndexes(), Indexes{20});
  EXPECT_EQ(ItemBounds(box, 21).second, (Edges{0, 16, 120, 32})) << "right and bottom outside the item";
}

TEST_F(CrListBoxTest, Chrome31ProbesThePageAndChrome32CapturesTheHighlight) {
  CqxCrControlListBox *box = ListBox({OLESTR("a"), OLESTR("b"), OLESTR("c")}, false);

  SetBrowserVersion(kProbingVersion);
  EXPECT_EQ(ItemBounds(box, 1), (std::pair<HRESULT, Edges>{S_OK, Edges{0, 16, 120, 32}}));
  EXPECT_GT(Page().probes, 0);
  EXPECT_EQ(Captures(), 0u);
  EXPECT_EQ(Page().writes, Strings{});

  SetBrowserVersion(kCapturingVersion);
  Page().probes = 0;
  Page().Select({0});
  // The picture has a border of one pixel; the band's right and bottom lie outside it.
  EXPECT_EQ(ItemBounds(box, 1), (std::pair<HRESULT, Edges>{S_OK, Edges{1, 17, 119, 33}}));
  EXPECT_EQ(Page().probes, 0);
  EXPECT_EQ(Captures(), 1u);
  EXPECT_EQ(Page().writes, (Strings{"focus", "selectedIndex=1", "selectedIndex=2"}))
      << "a single select is left on the neighbour";
}

TEST_F(CrListBoxTest, ADisabledOptionIsRefusedBeforeTheItemIsLookedFor) {
  for (LONG version : {kProbingVersion, kCapturingVersion}) {
    SCOPED_TRACE(version);
    SetBrowserVersion(version);
    CqxCrControlListBox *box = ListBox({OLESTR("a"), OLESTR("b"), OLESTR("c")});
    Page().options[1].disabled = true;

    EXPECT_EQ(box->ClickItem(Variant::Int(1), 0), kErrorAlreadyReported);

    EXPECT_EQ(TakeThreadErrorDescription(), OLESTR("Error\r\nThe listbox item 1 is disabled.\r\n"));
    EXPECT_EQ(Page().probes, 0);
    EXPECT_EQ(Captures(), 0u);
    EXPECT_EQ(Page().writes, Strings{});
    EXPECT_TRUE(Inputs().empty());
  }
}

TEST_F(CrListBoxTest, TheCaptureOfTheLastItemLeavesTheSelectionOnTheOneBefore) {
  SetBrowserVersion(kCapturingVersion);
  CqxCrControlListBox *box = ListBox({OLESTR("a"), OLESTR("b"), OLESTR("c")}, false);

  EXPECT_EQ(ItemBounds(box, 2).first, S_OK);

  EXPECT_EQ(Page().writes, (Strings{"focus", "selectedIndex=2", "selectedIndex=1"}));
}

TEST_F(CrListBoxTest, ProbingFindsAnItemOnTheTopRowButTellsTheVisibleRangeFromTheRowBelow) {
  SetBrowserVersion(kProbingVersion);
  CqxCrControlListBox *box = ListBox({OLESTR("a"), OLESTR("b"), OLESTR("c"), OLESTR("d")});
  EXPECT_EQ(ItemBounds(box, 0).second, (Edges{0, 0, 120, 16}));

  // Scrolled by all of item 0's rows but its last: that row is the element's
  // top row, but the visible range starts with item 1, so the click scrolls
  // item 0 into view first.
  Page().scrollTop = 15;
  EXPECT_EQ(box->ClickItem(Variant::Int(0), 0), S_OK);
  EXPECT_EQ(Page().writes, Strings{"scrollTop=0"});
  EXPECT_EQ(Page().SelectedIndexes(), Indexes{0});
}

// The one option fills the element's top rows: the centre and the centre
// row show the element itself, which counts for no option.
TEST_F(CrListBoxTest, ProbingTakesOnlyAnOptionUnderThePointForAnItem) {
  SetBrowserVersion(kProbingVersion);
  CqxCrControlListBox *box = ListBox({OLESTR("only")});

  EXPECT_EQ(ItemBounds(box, 0), (std::pair<HRESULT, Edges>{S_OK, Edges{0, 0, 120, 16}}));
}

// The faults come one after another: the version is read before the
// capture. (A file version that cannot be had: the node lookups' test.)
TEST_F(CrListBoxTest, AFailedReadOfTheVersionOrTheCaptureNamesItsLocation) {
  CqxCrControlListBox *box = ListBox({OLESTR("a"), OLESTR("b")});
  const auto failedAt = [&](const OLECHAR *location) {
    EXPECT_EQ(ItemBounds(box, 1).first, kErrorAlreadyReported);
    const qx::com::WString description = TakeThreadErrorDescription();
    EXPECT_NE(description.find(location), qx::com::WString::npos);
  };

  FailMajorVersionRead(E_ACCESSDENIED);
  failedAt(OLESTR("\n66 0x80070005"));
  FailMajorVersionRead(S_OK);
  Host().Tree().FindNode(kSelectKey)->SetCaptureSource([](LONG, LONG, LONG, LONG, IqxPicture **) {
    return E_ACCESSDENIED;
  });
  failedAt(OLESTR("\n35 0x80070005"));
  EXPECT_EQ(Page().SelectedIndexes(), Indexes{}) << "the multiple select is put back as it was";
}

TEST_F(CrListBoxTest, TheCaptureNeedsAPlayingHost) {
  SetBrowserVersion(kCapturingVersion);
  CqxCrControlListBox *box = ListBox({OLESTR("a"), OLESTR("b")});
  // The refusal has to come before the capture touches the page, which the empty list of writes
  // proves.
  Host().Playback().SetPlaying(false);

  EXPECT_EQ(ItemBounds(box, 1).first, kErrorAlreadyReported);
  EXPECT_EQ(
      TakeThreadErrorDescription(),
      OLESTR("Error\r\nThe operation cannot be used when Quorvix is in a state other than playing.\r\n"));
  EXPECT_EQ(Page().writes, Strings{});
}

}  // namespace
}  // namespace qxOpenAppHook::testing
