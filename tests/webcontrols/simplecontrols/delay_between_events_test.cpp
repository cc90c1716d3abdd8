// The host's delay between events closes every action that reached the
// page: long enough, it shows as a waiting indication once the action is
// done.
#include <gtest/gtest.h>

#include <algorithm>

#include "qxidentifiers.h"
#include "qxwin/clock.h"
#include "simple_controls_fixture.h"
#include "webcontrols/buttons/web_control_button.h"
#include "webcontrols/buttons/web_control_check_box.h"
#include "webcontrols/buttons/web_control_radio_button.h"

namespace qxOpenAppHook::testing {
namespace {

using qx::com::Variant;


class DelayBetweenEventsTest : public SimpleControlsTest {
 protected:
  void SetUp() override {
    SimpleControlsTest::SetUp();
    Host().Options().Set(qx::contract::kDelayBetweenEventsOption, Variant::Int(kDelay));
    checked_ = Attribute(OLESTR("checked"), Variant::Bool(false));
    // The page checks the control a little after the click.
    Control().onClick = [this] {
      qx::platform::ScheduleAfter(70, [this] { Element().Set(checked_, Variant::Bool(true)); });
    };
  }
  size_t DelayIndications() {
    const std::vector<qx::com::WString> shown = Indications();
    return static_cast<size_t>(std::count(shown.begin(), shown.end(), kDelayMessage));
  }

 private:
  DISPID checked_ = DISPID_UNKNOWN;
};

TEST_F(DelayBetweenEventsTest, AClickOfAButtonARadioButtonOrACheckBoxEndsWithTheDelay) {
  EXPECT_EQ(Make<CqxWebControlButton>()->ClickButton(), S_OK);
  EXPECT_EQ(DelayIndications(), 1u) << "button";

  Attribute(OLESTR("checked"), Variant::Bool(false));
  EXPECT_EQ(Make<CqxWebControlRadioButton>()->ClickButton(), S_OK);
  EXPECT_EQ(DelayIndications(), 2u) << "radio button";

  Attribute(OLESTR("checked"), Variant::Bool(false));
  const DWORD start = GetTickCount();
  EXPECT_EQ(Make<CqxWebControlCheckBox>()->ClickChecked(VARIANT_TRUE), S_OK);
  EXPECT_EQ(DelayIndications(), 3u) << "check box";
  EXPECT_GE(GetTickCount() - start, static_cast<DWORD>(kDelay));
}

}  // namespace
}  // namespace qxOpenAppHook::testing
