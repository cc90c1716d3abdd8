/*
 * Drives the Chromium combo box against a fake page, a fake pop-up window and a recorder of input.
 * The tests place the pop-up and choose its state, then check which window the combo box accepts,
 * what it writes to the page, which key and click it sends, and what it logs or reports. Choosing
 * an item runs through all of these: the selection is written next to the item, a key moves it
 * onto the item, and the highlight found in a capture of the pop-up is clicked.
 */
#include <gtest/gtest.h>

#include "framework/errors/report_invoke_error.h"
#include "qxcom/bstr.h"
#include "host/tree/node_identifiers.h"
#include "select_fixture.h"
#include "webcontrols/select/cr_control_combo_box.h"

namespace qxOpenAppHook::testing {
namespace {

using qx::com::Variant;
using Strings = std::vector<std::string>;

class CrComboBoxTest : public SelectTest {
 protected:
  CqxCrControlComboBox *Combo() { return MakeBox<CqxCrControlComboBox>(); }
};

// The gap between the pop-up and the element may be at most 2 px. Below, the pop-up's top is
// compared with the element's bottom, so bottom + 2 and bottom - 2 match and bottom + 3 does not.
// Above, the pop-up's bottom counts: a top of element.top - height - 1 leaves a gap of 1 px and
// matches, while - 3 does not.
TEST_F(CrComboBoxTest, FindPopupTakesAVisiblePopupOfChromeTouchingTheElementsBottomOrTop) {
  const RECT element = ElementOnScreen();
  const LONG width = 120, height = 82;
  const struct Case {
    const char *name;
    LONG top;
    DWORD style;
    const OLECHAR *className;
    bool found;
  } cases[] = {
      {"2 px below", element.bottom + 2, WS_POPUP | WS_VISIBLE, OLESTR("Chrome_WidgetWin_1"), true},
      {"3 px below", element.bottom + 3, WS_POPUP | WS_VISIBLE, OLESTR("Chrome_WidgetWin_1"), false},
      {"2 px above the bottom edge", element.bottom - 2, WS_POPUP | WS_VISIBLE, OLESTR("Chrome_WidgetWin_1"),
       true},
      {"without the visible bit", element.bottom, WS_POPUP, OLESTR("Chrome_WidgetWin_1"), false},
      {"without the pop-up bit", element.bottom, WS_VISIBLE, OLESTR("Chrome_WidgetWin_1"), false},
      {"of another class", element.bottom, WS_POPUP | WS_VISIBLE, OLESTR("chrome_widgetwin_1"), false},
      {"above, near the screen's bottom", element.top - height - 1, WS_POPUP | WS_VISIBLE,
       OLESTR("Chrome_RenderWidgetHostHWND"), true},
      {"above, 3 px off", element.top - height - 3, WS_POPUP | WS_VISIBLE, OLESTR("Chrome_WidgetWin_1"),
       false},
  };
  CqxCrControlComboBox *combo = Combo();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // The same window is altered in place, so each case must set place, style and class anew or it
    // would inherit them from the case before.
    FakeWindow &popup = Popup();
    popup.rect = {element.left, c.top, element.left + width, c.top + height};
    popup.style = c.style;
    popup.className = c.className;
    EXPECT_EQ(combo->FindPopup(), c.found ? kPopup : nullptr);
  }
  // With the pop-up right under the element, an element whose node no
  // longer resolves still has none.
  Popup().rect = {element.left, element.bottom, element.left + width, element.bottom + height};
  Popup().className = OLESTR("Chrome_WidgetWin_1");
  // Proves that the pop-up is found with the valid key, so that the null below can come from
  // nothing but the changed key.
  ASSERT_EQ(combo->FindPopup(), kPopup);
  combo->SetNodeKey(TestKey(99));
  EXPECT_EQ(combo->FindPopup(), nullptr);
}

TEST_F(CrComboBoxTest, TheStateProbeTellsAnOpenPopupFromAClosedOne) {
  CqxCrControlComboBox *combo = Combo();
  // Probe results 0 and 1 count as open, 2 and 3 as closed.
  for (const auto &[state, open] : {std::pair{0L, true}, {1L, true}, {2L, false}, {3L, false}}) {
    Popup().popupState = state;
    EXPECT_EQ(combo->IsDropDownOpen(), open) << "probe " << state;
  }
  EXPECT_EQ(Host().WindowNotices().Windows().back(), Browser()) << "the element's window is noticed first";
  // The probe would answer 1, open, but without WS_VISIBLE the window is not accepted as the
  // pop-up, so the probe's answer must not count.
  Popup().style = WS_POPUP;
  Popup().popupState = 1;
  EXPECT_FALSE(combo->IsDropDownOpen()) << "no pop-up found, nothing is open";
}

// The write puts the selection one item before the target and [Down] finishes the move: item 3 is
// reached through selectedIndex=2. Item 0 has nothing before it, so it is reached from 1 by [Up].
TEST_F(CrComboBoxTest, SelectItemMovesTheSelectionNextToTheItemAndClicksItsHighlightInThePopup) {
  const struct Case {
    const char *name;
    Variant item;
    const char *written;
    const char *key;
    LONG selected;
    const char *logged;
  } cases[] = {
      {"the first item by index", Variant::Int(0), "selectedIndex=1", "[Up]", 0,
       "The combo box item 0 was selected."},
      {"by caption", Variant::Text(OLESTR("Banana")), "selectedIndex=0", "[Down]", 1,
       "The combo box item 'Banana' was selected."},
      {"by index", Variant::Int(3), "selectedIndex=2", "[Down]", 3, "The combo box item 3 was selected."},
      {"by wildcard", Variant::Text(OLESTR("ch*")), "selectedIndex=1", "[Down]", 2,
       "The combo box item 'Cherry' was selected."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from item 4, which is neither a target nor a written index here. The
    // writes are cleared afterwards so that what remains is the work of SelectItem.
    Page().Select({4});
    Page().writes.clear();
    Host().Log().Clear();
    CqxCrControlComboBox *combo = Combo();
    const size_t inputsBefore = Inputs().size();

    EXPECT_EQ(combo->SelectItem(c.item), S_OK);

    EXPECT_EQ(Page().writes, Strings{c.written});
    const Strings inputs(Inputs().begin() + static_cast<long>(inputsBefore), Inputs().end());
    ASSERT_EQ(inputs.size(), 2u);
    EXPECT_EQ(inputs[0], c.key);
    // The centre of the highlighted row, inside the pop-up's border.
    const LONG rowCentre = 1 + c.selected * Page().itemHeight + Page().itemHeight / 2;
    // The 1 is the border and half a row leads to the centre: if rows were 16 px high, item 2
    // would be clicked at 1 + 32 + 8 = 41.
    EXPECT_EQ(inputs[1], "click 60," + std::to_string(rowCentre) + " 0 in popup");
    EXPECT_EQ(Page().SelectedIndex(), c.selected);
    EXPECT_EQ(Popup().popupState, 2) << "the list closed";
    EXPECT_EQ(LoggedTexts(), Strings{c.logged});
  }
}

TEST_F(CrComboBoxTest, TheClickInThePopupBelongsToThePopupsOwnNode) {
  constexpr GUID kBrowserKey = TestKey(40), kPopupKey = TestKey(41);
  qx::host::Node &browser = Host().AddNode({"browser", kBrowserKey, qx::host::kTopLevelNodeType});
  // The pop-up gets a node of its own below the browser's, tied to the window by its handle. The
  // last input must carry this key and not that of the parent.
  Host().AddNode({"popup", kPopupKey, {}, &browser}).SetWindow(kPopup);

  EXPECT_EQ(Combo()->SelectItem(Variant::Int(2)), S_OK);

  ASSERT_FALSE(Input().AgentKeys().empty());
  EXPECT_EQ(Input().AgentKeys().back(), kPopupKey);
}

TEST_F(CrComboBoxTest, AChoiceInThePopupIsNoticedAsTheActionsContext) {
  Host().Notifications().SetActive(true);
  // The current object and the target share the number 5, which is how the notice finds its way to
  // this target; exactly one is expected.
  Host().Playback().SetCurrentObject(5);
  qx::host::NotificationTarget &target = Host().ObjectUse().AddTarget(5);

  EXPECT_EQ(Combo()->SelectItem(Variant::Int(2)), S_OK);

  EXPECT_EQ(target.ActionNotices(), (std::vector<qx::host::ActionNotice>{{kPopup, -1, -1, 2}}));
}

TEST_F(CrComboBoxTest, FailuresOfTheItemTheReadAndTheCapture) {
  CqxCrControlComboBox *combo = Combo();
  Page().options[2].disabled = true;
  EXPECT_EQ(combo->SelectItem(Variant::Text(OLESTR("Cherry"))), kErrorAlreadyReported);
  // The return code says merely that the error was already reported. The text is taken from the
  // thread, which also keeps it from being mistaken for the next failure's.
  EXPECT_EQ(TakeThreadErrorDescription(), OLESTR("Error\r\nThe combo box item 'Cherry' is disabled.\r\n"));
  EXPECT_EQ(Popup().popupState, 2) << "the list is closed again";

  Page().Select({});
  BSTR text = nullptr;
  EXPECT_EQ(combo->get_wText(&text), kErrorAlreadyReported) << "nothing selected: no item to read";
  EXPECT_EQ(text, nullptr);
  EXPECT_NE(TakeThreadErrorDescription().find(OLESTR("An error occurred.")), qx::com::WString::npos);

  // Without a picture the fake desktop refuses the capture, so the highlighted row cannot be
  // located. Item 1 is chosen because item 2 is still disabled from above and would fail for that
  // reason instead.
  Popup().picture = nullptr;
  EXPECT_EQ(combo->SelectItem(Variant::Int(1)), kErrorAlreadyReported);
  const qx::com::WString description = TakeThreadErrorDescription();
  // 0x80004005 is E_FAIL.
  EXPECT_NE(description.find(OLESTR("\n162 0x80004005")), qx::com::WString::npos);
}

}  // namespace
}  // namespace qxOpenAppHook::testing
