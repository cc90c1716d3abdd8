// Safari's selects: the combo box takes whichever window of WebKit's pop-up
// menu class and text the window service finds, and moves the selection
// onto an item with at most one key over disabled options; the list box
// probes the page in every version and scrolls through the Safari type's
// extension.
#include <gtest/gtest.h>

#include "framework/errors/report_invoke_error.h"
#include "select_fixture.h"
#include "webcontrols/select/safari_control_combo_box.h"
#include "webcontrols/select/safari_control_list_box.h"

namespace qxOpenAppHook::testing {
namespace {

using qx::com::Variant;
using Strings = std::vector<std::string>;

constexpr const OLECHAR *kPopupClass = OLESTR("WebKit2WebPopupMenuProxyWindowClass");
constexpr const OLECHAR *kPopupText = OLESTR("PopupMenu");

class SafariSelectTest : public SelectTest {
 protected:
  void SetUp() override {
    SelectTest::SetUp();
    // Safari's pop-up, far from the element: its place is not looked at.
    Popup().className = kPopupClass;
    Popup().text = kPopupText;
    Popup().rect = {600, 500, 720, 582};
  }
  // The page's options, the disabled ones marked.
  void SetOptions(std::initializer_list<std::pair<const OLECHAR *, bool>> options) {
    Page().options.clear();
    for (const auto &[text, disabled] : options) Page().options.push_back({text, false, disabled});
    Page().writes.clear();
  }
  Strings InputsSince(size_t before) {
    return Strings(Inputs().begin() + static_cast<long>(before), Inputs().end());
  }
};

TEST_F(SafariSelectTest, KeyboardSelectStartsFromTheNearestEnabledOptionAndPressesAtMostOneKey) {
  const struct Case {
    const char *name;
    std::initializer_list<std::pair<const OLECHAR *, bool>> options;
    LONG index;
    const char *written;
    Strings keys;
  } cases[] = {
      {"from before, over a disabled one",
       {{OLESTR("A"), false}, {OLESTR("B"), true}, {OLESTR("C"), false}},
       2,
       "selectedIndex=0",
       {"[Down]"}},
      {"from after when none is enabled before",
       {{OLESTR("A"), false}, {OLESTR("B"), true}, {OLESTR("C"), false}},
       0,
       "selectedIndex=2",
       {"[Up]"}},
      {"the nearest before, not the first",
       {{OLESTR("A"), false}, {OLESTR("B"), false}, {OLESTR("C"), true}, {OLESTR("D"), false}},
       3,
       "selectedIndex=1",
       {"[Down]"}},
      {"no other enabled option",
       {{OLESTR("A"), false}, {OLESTR("B"), true}, {OLESTR("C"), true}},
       0,
       "selectedIndex=0",
       {}},
  };
  CqxSafariControlComboBox *combo = MakeBox<CqxSafariControlComboBox>();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetOptions(c.options);
    const size_t before = Inputs().size();
    combo->KeyboardSelect(c.index);
    EXPECT_EQ(Page().writes, Strings{c.written});
    EXPECT_EQ(InputsSince(before), c.keys);
    EXPECT_EQ(Page().SelectedIndex(), c.index) << "the browser stepped onto the item";
  }
}

TEST_F(SafariSelectTest, SelectItemOverADisabledOptionClicksTheItemsHighlightInThePopup) {
  SetOptions({{OLESTR("Apple"), false}, {OLESTR("Banana"), true}, {OLESTR("Cherry"), false}});
  Page().Select({2});
  CqxSafariControlComboBox *combo = MakeBox<CqxSafariControlComboBox>();

  EXPECT_EQ(combo->SelectItem(Variant::Text(OLESTR("Cherry"))), S_OK);

  EXPECT_EQ(Page().writes, Strings{"selectedIndex=0"});
  const LONG rowCentre = 1 + 2 * Page().itemHeight + Page().itemHeight / 2;
  EXPECT_EQ(Inputs(), (Strings{"[Down]", "click 60," + std::to_string(rowCentre) + " 0 in popup"}));
  EXPECT_EQ(Page().SelectedIndex(), 2);
  EXPECT_EQ(Popup().popupState, 2) << "the list closed";
  EXPECT_EQ(LoggedTexts(), Strings{"The combo box item 'Cherry' was selected."});

  EXPECT_EQ(combo->SelectItem(Variant::Text(OLESTR("Banana"))), kErrorAlreadyReported);
  EXPECT_EQ(TakeThreadErrorDescription(), OLESTR("Error\r\nThe combo box item 'Banana' is disabled.\r\n"));
}

// The element's click would open the list, but no window has the class and
// the text together: the list never counts as open.
TEST_F(SafariSelectTest, WithoutAPopupOfTheClassAndTextOpeningFailsAfterTheTimeout) {
  CqxSafariControlComboBox *combo = MakeBox<CqxSafariControlComboBox>();
  for (const auto &[className, text] :
       {std::pair{kPopupClass, OLESTR("")}, {OLESTR("Chrome_WidgetWin_1"), kPopupText}}) {
    Popup().className = className;
    Popup().text = text;
    Popup().popupState = 2;
    const DWORD before = GetTickCount();

    EXPECT_EQ(combo->OpenDropDown(), kErrorAlreadyReported);

    EXPECT_EQ(TakeThreadErrorDescription(), OLESTR("Error\r\nThe drop-down box cannot be opened.\r\n"));
    EXPECT_GE(GetTickCount() - before, static_cast<DWORD>(kTimeout));
    EXPECT_EQ(Popup().popupState, 1) << "the element was clicked";
  }
  Popup().className = kPopupClass;
  Popup().text = kPopupText;
  EXPECT_TRUE(combo->IsDropDownOpen());
}

TEST_F(SafariSelectTest, TheListBoxProbesThePageEvenWhereChromeWouldCapture) {
  SetBrowserVersion(32);
  SetOptions({{OLESTR("a"), false}, {OLESTR("b"), false}, {OLESTR("c"), false}});
  Page().multiple = true;
  SetPointAccessible(false);
  CqxSafariControlListBox *box = MakeBox<CqxSafariControlListBox>();

  EXPECT_EQ(box->ClickItem(Variant::Int(1), 0), S_OK);

  EXPECT_GT(Page().probes, 0);
  EXPECT_EQ(Inputs(), Strings{"click 80,124 0"});
  EXPECT_EQ(Page().SelectedIndex(), 1);
  EXPECT_EQ(ScrollCalls(), (Strings{"Safari CheckPointAccessible 60,40", "Safari MakeVisible 60,40"}));
}

}  // namespace
}  // namespace qxOpenAppHook::testing
