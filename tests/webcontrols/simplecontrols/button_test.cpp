#include <gtest/gtest.h>

#include "framework/errors/report_invoke_error.h"
#include "qxwin/clock.h"
#include "simple_controls_fixture.h"
#include "webcontrols/buttons/web_control_button.h"
#include "webcontrols/buttons/web_control_radio_button.h"

namespace qxOpenAppHook::testing {
namespace {

using qx::com::Variant;
using qx::com::WString;
using qx::host::LogEntryKind;


using ButtonTest = SimpleControlsTest;

TEST_F(ButtonTest, AButtonIsClickedOnceAtItsCentreAndTheClickIsLogged) {
  auto *button = Make<CqxWebControlButton>();

  EXPECT_EQ(button->ClickButton(), S_OK);

  EXPECT_EQ(Clicks(), std::vector<ClickPoint>{kCentreClick});
  EXPECT_EQ(Logged(), (std::vector<LoggedEntry>{{LogEntryKind::kAction,
                                                 OLESTR("The button was clicked with the left mouse button."),
                                                 OLESTR("")}}));
}

TEST_F(ButtonTest, ACheckedRadioButtonIsNotClickedAndLogsAMessage) {
  Attribute(OLESTR("checked"), Variant::Bool(true));
  auto *radio = Make<CqxWebControlRadioButton>();

  EXPECT_EQ(radio->ClickButton(), S_OK);

  EXPECT_TRUE(Clicks().empty());
  EXPECT_EQ(Logged(),
            (std::vector<LoggedEntry>{
                {LogEntryKind::kMessage, OLESTR("The radio button is already checked."), OLESTR("")}}));
}

TEST_F(ButtonTest, ARadioButtonIsClickedAndWaitedForUntilItIsChecked) {
  const DISPID checked = Attribute(OLESTR("checked"), Variant::Bool(false));
  Control().onClick = [&] {
    // The change comes at 70 ms while the state is polled every 50 ms. The looks at 0 and 50 ms
    // still find the button unchecked and show the positions 0 and 50 asserted below; the look at
    // 100 ms finds it checked.
    qx::platform::ScheduleAfter(70, [&] { Element().Set(checked, Variant::Bool(true)); });
  };
  auto *radio = Make<CqxWebControlRadioButton>();

  EXPECT_EQ(radio->ClickButton(), S_OK);

  EXPECT_EQ(Clicks(), std::vector<ClickPoint>{kCentreClick});
  EXPECT_EQ(Logged(),
            (std::vector<LoggedEntry>{{LogEntryKind::kAction,
                                       OLESTR("The radio button was clicked with the left mouse button."),
                                       OLESTR("The control state has been changed to 'checked'.")}}));
  ASSERT_EQ(Host().Progress().Indications().size(), 1u);
  EXPECT_EQ(Host().Progress().Indications()[0].message,
            OLESTR("Waiting until the radio button state changes."));
  EXPECT_EQ(Host().Progress().Indications()[0].positions, (std::vector<LONG>{0, 50}));
  VARIANT_BOOL state = VARIANT_FALSE;
  EXPECT_EQ(radio->get_wChecked(&state), S_OK);
  EXPECT_EQ(state, VARIANT_TRUE);
}

TEST_F(ButtonTest, ARadioButtonThatStaysUncheckedOrGoesAwayFails) {
  Attribute(OLESTR("checked"), Variant::Bool(false));
  auto *radio = Make<CqxWebControlRadioButton>();
  VARIANT_BOOL state = VARIANT_TRUE;
  EXPECT_EQ(radio->get_wChecked(&state), S_OK);
  EXPECT_EQ(state, VARIANT_FALSE);

  // No onClick is set, so the attribute stays false and the call gives up after the fixture's
  // timeout of 1000 ms.
  EXPECT_EQ(radio->ClickButton(), kErrorAlreadyReported);
  EXPECT_EQ(TakeThreadErrorDescription(),
            OLESTR("Error\r\nThe radio button was clicked, but it stays in the unchecked state.\r\n"));

  // Unlike a check box, a radio button whose page went away was not checked.
  Attribute(OLESTR("checked"), Variant::Bool(false));
  Control().onClick = [&] { Element().FailEveryCall(RPC_E_DISCONNECTED); };
  EXPECT_EQ(radio->ClickButton(), kErrorAlreadyReported);
  // With position 0, rfind matches only at the very start, so the details after this beginning are
  // left open.
  EXPECT_EQ(TakeThreadErrorDescription().rfind(OLESTR("Error\r\nAn error occurred.\r\n"), 0), 0u);

  // Both failed calls did click, which makes two, yet neither left an action entry.
  EXPECT_EQ(Clicks().size(), 2u);
  EXPECT_TRUE(Logged().empty());
}

}  // namespace
}  // namespace qxOpenAppHook::testing
