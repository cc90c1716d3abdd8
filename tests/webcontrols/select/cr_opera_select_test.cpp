// Chromium Opera's selects: the combo box finds its pop-up as the visible
// window of the render widget class, wherever it lies, and clicks the
// element a second time at once when the first click changed nothing; the
// list box probes the page and scrolls through the extension of the Opera
// type.
#include <gtest/gtest.h>

#include "framework/errors/report_invoke_error.h"
#include "qxidentifiers.h"
#include "select_fixture.h"
#include "webcontrols/select/cr_opera_control_combo_box.h"
#include "webcontrols/select/cr_opera_control_list_box.h"

namespace qxOpenAppHook::testing {
namespace {

using qx::com::Variant;
using Strings = std::vector<std::string>;

const OLECHAR *const kRenderWidget = OLESTR("Chrome_RenderWidgetHostHWND");

class CrOperaSelectTest : public SelectTest {
 protected:
  void SetUp() override {
    SelectTest::SetUp();
    Popup().className = kRenderWidget;
  }
};

TEST_F(CrOperaSelectTest, ThePopupIsTheVisibleRenderWidgetWindowWhereverItLies) {
  CqxCrOperaControlComboBox *combo = MakeBox<CqxCrOperaControlComboBox>();
  const struct {
    const char *what;
    const OLECHAR *className;
    DWORD style;
    LONG top;
    bool found;
  } cases[] = {
      {"below the element", kRenderWidget, WS_POPUP | WS_VISIBLE, ElementOnScreen().bottom + 2, true},
      {"far from the element", kRenderWidget, WS_VISIBLE, 5, true},
      {"hidden", kRenderWidget, WS_POPUP, ElementOnScreen().bottom + 2, false},
      {"of Chrome's widget class", OLESTR("Chrome_WidgetWin_1"), WS_POPUP | WS_VISIBLE,
       ElementOnScreen().bottom + 2, false},
  };
  for (const auto &c : cases) {
    FakeWindow &popup = Popup();
    popup.className = c.className;
    popup.style = c.style;
    popup.rect = {0, c.top, 120, c.top + 82};
    EXPECT_EQ(combo->FindPopup(), c.found ? kPopup : nullptr) << c.what;
  }
  const auto lookups = Host().Calls().CallsTo("Windows");
  ASSERT_FALSE(lookups.empty());
  EXPECT_EQ(lookups.back().slot, 32);
  EXPECT_EQ(lookups.back().arguments, "\"Chrome_RenderWidgetHostHWND\", \"\"");
}

TEST_F(CrOperaSelectTest, ASecondClickFollowsAtOnceOnlyWhenTheFirstChangedNothing) {
  const struct {
    const char *what;
    bool open;      // the state asked for
    LONG state;     // the pop-up's state before
    int swallowed;  // clicks the browser takes for the focus alone
    int clicks;     // on the element
    LONG after;
  } cases[] = {
      {"already open", true, 1, 0, 0, 1},
      {"already closed", false, 2, 0, 0, 2},
      {"opened by the first click", true, 2, 0, 1, 1},
      {"closed by the first click", false, 1, 0, 1, 2},
      {"the first click only focuses", true, 2, 1, 2, 1},
      {"two clicks that only focus, and no third", true, 2, 2, 2, 2},
  };
  CqxCrOperaControlComboBox *combo = MakeBox<CqxCrOperaControlComboBox>();
  for (const auto &c : cases) {
    Popup().popupState = c.state;
    SwallowClicks(c.swallowed);
    const int before = ElementClicks();
    combo->SetDropDownOpen(c.open);
    EXPECT_EQ(ElementClicks() - before, c.clicks) << c.what;
    EXPECT_EQ(Popup().popupState, c.after) << c.what;
    SwallowClicks(0);
  }
}

TEST_F(CrOperaSelectTest, SelectItemMovesTheSelectionByKeyAndClicksTheHighlight) {
  CqxCrOperaControlComboBox *combo = MakeBox<CqxCrOperaControlComboBox>();
  SwallowClicks(1);
  EXPECT_EQ(combo->SelectItem(Variant::Text(OLESTR("Date"))), S_OK);
  EXPECT_EQ(Page().writes, Strings{"selectedIndex=2"});
  EXPECT_EQ(ElementClicks(), 2) << "the first click only focused";
  // The centre of the highlighted row, inside the pop-up's border.
  const LONG rowCentre = 1 + 3 * Page().itemHeight + Page().itemHeight / 2;
  EXPECT_EQ(Inputs(), (Strings{"[Down]", "click 60," + std::to_string(rowCentre) + " 0 in popup"}));
  EXPECT_EQ(Page().SelectedIndex(), 3);
  EXPECT_EQ(LoggedTexts(), Strings{"The combo box item 'Date' was selected."});

  Page().writes.clear();
  EXPECT_EQ(combo->SelectItem(Variant::Int(0)), S_OK);
  EXPECT_EQ(Page().writes, Strings{"selectedIndex=1"});
  EXPECT_EQ(Inputs().at(2), "[Up]");
  EXPECT_EQ(Page().SelectedIndex(), 0);
}

TEST_F(CrOperaSelectTest, TheListBoxScrollsThroughTheOperaExtensionAndProbesThePage) {
  Page().multiple = true;
  CqxCrOperaControlListBox *box = MakeBox<CqxCrOperaControlListBox>();
  EXPECT_EQ(box->GetOwnerTypeId(), qx::contract::kOperaType);
  SetBrowserVersion(32);  // the version that has Chrome capture the highlight

  EXPECT_EQ(box->ClickItem(Variant::Int(1), 0), kErrorAlreadyReported) << "Chrome's extension is not Opera's";
  EXPECT_NE(TakeThreadErrorDescription().find(OLESTR("\n236 0x80004005")), qx::com::WString::npos);

  AddScrollExtension(OLESTR("{B5284B8B-C248-4863-8E7E-DA3079780D42}"));
  EXPECT_EQ(box->ClickItem(Variant::Int(1), 0), S_OK);
  EXPECT_EQ(ScrollCalls(), Strings{"CheckPointAccessible 60,40"});
  EXPECT_GT(Page().probes, 0);
  EXPECT_EQ(Page().SelectedIndexes(), std::vector<LONG>{1});
}

}  // namespace
}  // namespace qxOpenAppHook::testing
