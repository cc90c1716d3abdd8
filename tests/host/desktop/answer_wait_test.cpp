// How long a click or keys keep their sender: a page with an answer time
// takes it for each input; one without is waited for until its reactions
// have run, and no longer, so a page that answers at once costs no time.
#include "desktop_test.h"

namespace qx::host::desktop::testing {
namespace {

using qx::host::engine::Delays;
using qx::host::engine::kAnswersAtOnce;

Delays NoAnswerTime(Delays delays) {
  delays.answer = 0;
  return delays;
}

struct AnswerCase {
  const char *name;
  Delays delays;
  DWORD clickWait;  // the check box's click
  DWORD keysWait;   // two Down keys to the single-line select
};

void PrintTo(const AnswerCase &answerCase, std::ostream *out) { *out << answerCase.name; }

class AnswerWaitTest : public DesktopTest, public ::testing::WithParamInterface<AnswerCase> {
 protected:
  // The virtual milliseconds the input kept its sender.
  template <typename Input>
  DWORD Elapsed(Input input) {
    const DWORD start = GetTickCount();
    input();
    return GetTickCount() - start;
  }
};

TEST_P(AnswerWaitTest, ClicksAndKeysReturnOnceThePageHasAnswered) {
  Open(BrowserKind::kChrome, "garden.html", GetParam().delays);
  EXPECT_EQ(GetParam().clickWait, Elapsed([&] { ClickElement(OLESTR("gift")); }));
  EXPECT_NE(VARIANT_FALSE, Get(Element(OLESTR("gift")).Get(), OLESTR("checked")).boolVal);

  Call(Element(OLESTR("plant")).Get(), OLESTR("focus"), {});
  EXPECT_EQ(GetParam().keysWait, Elapsed([&] { SendKeys(OLESTR("[Down][Down]")); }));
  EXPECT_EQ(4, Number(Get(Element(OLESTR("plant")).Get(), OLESTR("selectedIndex"))))
      << "from Tulip past the disabled Lily to Fern, then Ivy";
}

INSTANTIATE_TEST_SUITE_P(Pages, AnswerWaitTest,
                         ::testing::Values(AnswerCase{"ModelledAnswerTime", Delays{}, 50, 100},
                                           AnswerCase{"NoAnswerTimeWaitsForTheQueuedReactions",
                                                      NoAnswerTime(Delays{}), 10, 20},
                                           AnswerCase{"AtOnce", kAnswersAtOnce, 0, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qx::host::desktop::testing
