// What every WebKit list box owes its user whichever way it finds an item,
// by probing the page (Chrome before 32, Chromium Opera, Safari) or by
// capturing the highlight (Chrome 32 and later): an item's bounds that hold
// its last pixel column and row, and a refused click that leaves the
// selection as it found it.
#include <gtest/gtest.h>

#include <array>

#include "framework/errors/report_invoke_error.h"
#include "qxbounds.h"
#include "select_fixture.h"
#include "webcontrols/select/cr_control_list_box.h"
#include "webcontrols/select/cr_opera_control_list_box.h"
#include "webcontrols/select/safari_control_list_box.h"

namespace qxOpenAppHook::testing {
namespace {

using qx::com::ComPtr;
using qx::com::Variant;
using Indexes = std::vector<LONG>;
// left, top, right, bottom
using Edges = std::array<LONG, 4>;

class ListBoxPathsTest : public SelectTest {
 protected:
  void SetUp() override {
    SelectTest::SetUp();
    AddScrollExtension(OLESTR("{B5284B8B-C248-4863-8E7E-DA3079780D42}"));  // Opera's type
  }

  struct Browser {
    const char *name;
    LONG version;
    CqxWebKitControlListBox *(*make)(ListBoxPathsTest &);
    // Item 1 of three: the page lays it on rows 16 to 31 of an element 120
    // pixels wide; the capture finds it inside the picture's border.
    Edges item;
  };

  template <typename Box>
  static CqxWebKitControlListBox *Make(ListBoxPathsTest &test) {
    return test.MakeBox<Box>();
  }

  static std::vector<Browser> Browsers() {
    constexpr Edges probed{0, 16, 120, 32}, captured{1, 17, 119, 33};
    return {
        {"Chrome 31", 31, Make<CqxCrControlListBox>, probed},
        {"Chrome 32", 32, Make<CqxCrControlListBox>, captured},
        {"Safari", 32, Make<CqxSafariControlListBox>, probed},
        {"Chromium Opera", 32, Make<CqxCrOperaControlListBox>, probed},
    };
  }

  CqxWebKitControlListBox *ListBox(const Browser &browser, bool multiple) {
    Page().options = {{OLESTR("a")}, {OLESTR("b")}, {OLESTR("c")}};
    Page().multiple = multiple;
    SetBrowserVersion(browser.version);
    return browser.make(*this);
  }

  static Edges BoundsOf(CqxWebKitControlListBox *box, LONG index) {
    ComPtr<IDispatch> bounds;
    EXPECT_EQ(box->get_wItemBounds(Variant::Int(index), bounds.ReleaseAndGetAddressOf()), S_OK);
    ComPtr<IqxBounds> rect = bounds.Query<IqxBounds>();
    Edges edges{};
    if (!rect) return edges;
    rect->get_Left(&edges[0]);
    rect->get_Top(&edges[1]);
    rect->get_Right(&edges[2]);
    rect->get_Bottom(&edges[3]);
    return edges;
  }

  std::string LastAgentClick() {
    const auto calls = Host().Calls().CallsTo("ClickAgent");
    return calls.empty() ? std::string() : calls.back().arguments;
  }
};

TEST_F(ListBoxPathsTest, TheLastPixelColumnAndRowOfAnItemAreInsideItAndTheNextAreNot) {
  for (const Browser &browser : Browsers()) {
    SCOPED_TRACE(browser.name);
    CqxWebKitControlListBox *box = ListBox(browser, true);
    EXPECT_EQ(BoundsOf(box, 1), browser.item);
    const LONG width = browser.item[2] - browser.item[0], height = browser.item[3] - browser.item[1];

    EXPECT_EQ(box->ClickItemXY(Variant::Int(1), width - 1, height - 1, 0), S_OK);
    EXPECT_EQ(LastAgentClick(), std::to_string(width - 1) + ", " + std::to_string(height - 1) + ", 0");

    for (const auto &[x, y] : {std::pair{width, height - 1}, {width - 1, height}}) {
      EXPECT_EQ(box->ClickItemXY(Variant::Int(1), x, y, 0), kErrorAlreadyReported) << x << ", " << y;
      EXPECT_NE(TakeThreadErrorDescription().find(OLESTR("which is beyond the item's bounds.")),
                qx::com::WString::npos);
    }
  }
}

TEST_F(ListBoxPathsTest, AClickRefusedAfterTheItemWasFoundLeavesTheSelectionAsItWas) {
  for (const Browser &browser : Browsers()) {
    for (const auto &[multiple, selected] : {std::pair{false, Indexes{0}}, {true, Indexes{0, 2}}}) {
      SCOPED_TRACE(std::string(browser.name) + (multiple ? ", multiple" : ", single"));
      CqxWebKitControlListBox *box = ListBox(browser, multiple);
      Page().options[0].selected = true;
      Page().options[2].selected = multiple;
      const size_t inputs = Inputs().size();

      EXPECT_EQ(box->ClickItemXY(Variant::Int(1), 500, 500, 0), kErrorAlreadyReported);

      EXPECT_EQ(TakeThreadErrorDescription(),
                OLESTR("Error\r\nThere was an attempt to perform an action at point (500, 500), which is "
                       "beyond the item's bounds.\r\n"));
      EXPECT_EQ(Page().SelectedIndexes(), selected);
      EXPECT_EQ(Inputs().size(), inputs);
    }
  }
}

}  // namespace
}  // namespace qxOpenAppHook::testing
