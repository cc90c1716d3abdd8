/*
 * Tests how a click is handed to the host's click agent: creating the agent for a node key,
 * clicking through it, and ClickRect, which does both for a window and a rectangle. A provider
 * object tells the agent which window and rectangle to use, and the host records each call and
 * each delivered input for comparison. Failures are provoked in the provider, in agent creation
 * and in the service lookup, and each must surface as an exception of the right kind. The last
 * test covers the choice of the node key the agent is created for.
 */
#include <gtest/gtest.h>

#include <functional>

#include "qxtest/failure_of.h"
#include "templates_fixture.h"
#include "webcontrols/templates/click_agent.h"
#include "webcontrols/templates/lazy_clicker.h"

namespace qxOpenAppHook::testing {
namespace {

using qx::com::ComPtr;
using qx::host::ClickInput;
using qx::host::MouseButton;
using qx::host::RecordedCall;

const HWND kPopup = reinterpret_cast<HWND>(0x900);
const HWND kOtherWindow = reinterpret_cast<HWND>(0x901);
// The rectangle is 100 wide and 20 high, so its centre is (60, 30).
constexpr RECT kRect = {10, 20, 110, 40};

class ClickAgentTest : public TemplatesTest {
 protected:
  ComPtr<IqxWin32CtrlStdActionsWindow> Provider(HWND window, const RECT &rect) {
    return ComPtr<IqxWin32CtrlStdActionsWindow>(
        qx::com::CreateObject<CqxLazyClicker::CqxLazyClicker_ClickInfoProvider>(window, rect));
  }
  // Needs at least one delivered input, and the latest must be a click: back() requires a
  // non-empty list, and std::get throws if the variant holds another kind.
  const ClickInput &LastClick() { return std::get<ClickInput>(Input().Recorded().Delivered().back()); }
};

TEST_F(ClickAgentTest, TheAgentReportsFailuresToItsCreatorAndLogsNothing) {
  ComPtr<IqxClickAgent> agent = CreateClickAgent(kBoxKey, Provider(kPopup, kRect).Get());
  ASSERT_TRUE(agent);
  const auto calls = Host().Calls().CallsTo("ClickAgentBase");
  // Creating an agent includes two calls on it in this order, slot 4 with 4 and then slot 6 with
  // 0, before the caller gets it.
  EXPECT_EQ(calls,
            (std::vector<RecordedCall>{{"ClickAgentBase", "", 4, "4"}, {"ClickAgentBase", "", 6, "0"}}));
  EXPECT_EQ(Input().AgentKeys(), std::vector<GUID>{kBoxKey});
}

TEST_F(ClickAgentTest, AFailureOfTheAgentComesBackAsItsRecord) {
  // A provider whose rectangle is unknown.
  struct Unknown : qx::com::ComObject<qx::com::MultiThreaded, IqxWin32CtrlStdActionsWindow> {
    HWND STDMETHODCALLTYPE GetActionWindow() override { return kPopup; }
    VARIANT_BOOL STDMETHODCALLTYPE GetActionRect(RECT *) override { return VARIANT_FALSE; }
    VARIANT_BOOL STDMETHODCALLTYPE IsPointAccessible(LONG, LONG) override { return VARIANT_TRUE; }
  };
  ComPtr<IqxWin32CtrlStdActionsWindow> provider(qx::com::CreateObject<Unknown>());
  ComPtr<IqxClickAgent> agent = CreateClickAgent(kBoxKey, provider.Get());
  try {
    ClickWithAgent(agent.Get(), 0, false, -1, -1, 0);
    ADD_FAILURE() << "nothing thrown";
  } catch (const CqxBadHRInvokeException &) {
    ADD_FAILURE() << "the record, not a bad result";
  } catch (const CqxInvokeException &failure) {
    EXPECT_EQ(failure.Kind(), ekError);
    EXPECT_EQ(failure.Message(), OLESTR("The rectangle to click is unknown."));
    EXPECT_EQ(failure.Details(), OLESTR(""));
  }
  // The rectangle is needed to work out the point, so the failure comes before any input is sent.
  EXPECT_TRUE(Input().Recorded().Delivered().empty());
}

TEST_F(ClickAgentTest, NoAgentIsAFailedHostCall) {
  Input().FailAgentCreation(E_ACCESSDENIED);
  try {
    (void)CreateClickAgent(kBoxKey, Provider(kPopup, kRect).Get());
    ADD_FAILURE() << "nothing thrown";
  } catch (const CqxBadHRInvokeException &failure) {
    EXPECT_EQ(failure.Result(), E_ACCESSDENIED);
    EXPECT_EQ(failure.Message(), OLESTR("An error occurred."));
  }
  Host().RemoveService(__uuidof(IqxInputService));
  // The cache is emptied after the service is removed, so that an input service found by the
  // earlier call cannot serve this one.
  Cache().Clear();
  EXPECT_THROW(CqxLazyClicker::ClickRect(kBoxKey, kPopup, kRect, -1, -1, 0, false, 0, false),
               CqxBadHRInvokeException);
}

// The number in the technical line leads to the one place that failed.
TEST_F(ClickAgentTest, EachFailureSiteShowsItsOwnLocationNumber) {
  // Gives the location number from the exception's details, or -1 if the call did not throw the
  // expected exception, so a missing failure cannot match a real number.
  const auto locationOf = [](const std::function<void()> &call) {
    auto failure = FailureOf<CqxBadHRInvokeException>(call);
    return failure ? LocationShown(failure->Details()) : -1;
  };
  // The agent must be made before creation is set to fail, because the first check needs a working
  // agent and a wrong button; the valid buttons are 0 to 2.
  ComPtr<IqxClickAgent> agent = CreateClickAgent(kBoxKey, Provider(kPopup, kRect).Get());
  EXPECT_EQ(locationOf([&] { ClickWithAgent(agent.Get(), 3, false, -1, -1, 0); }), 4213) << "no such button";
  Input().FailAgentCreation(E_ACCESSDENIED);
  EXPECT_EQ(locationOf([&] { (void)CreateClickAgent(kBoxKey, Provider(kPopup, kRect).Get()); }), 4212);
  Host().RemoveService(__uuidof(IqxInputService));
  Cache().Clear();
  // Creation is still set to fail, yet the number is 4211 and not 4212: the service is looked up
  // before an agent is asked for.
  EXPECT_EQ(locationOf([&] { (void)CreateClickAgent(kBoxKey, Provider(kPopup, kRect).Get()); }), 4211);
}

TEST_F(ClickAgentTest, ClickRectCallsTheMemberForButtonAndDoubleAtThePointOfTheRectangle) {
  // A double click uses the slot three above the single one. The slots do not follow the button
  // numbers: right is 1 but has slot 9, while middle is 2 and has slot 8.
  const struct {
    int button;
    bool doubleClick;
    int slot;
    MouseButton delivered;
  } cases[] = {
      {0, false, 7, MouseButton::kLeft},   {1, false, 9, MouseButton::kRight},
      {2, false, 8, MouseButton::kMiddle}, {0, true, 10, MouseButton::kLeft},
      {1, true, 12, MouseButton::kRight},  {2, true, 11, MouseButton::kMiddle},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(::testing::Message() << "button " << c.button << (c.doubleClick ? " double" : ""));
    // Only the calls of this click may be left, since the list below is compared as a whole.
    Host().Calls().Clear();
    CqxLazyClicker::ClickRect(kBoxKey, kPopup, kRect, 5, 6, skCtrl, c.doubleClick, c.button, false);
    const auto calls = Host().Calls().CallsTo("ClickAgent");
    // The agent receives the point relative to the rectangle, and only the delivered click has it
    // moved by the corner: 5 + 10 = 15 and 6 + 20 = 26.
    EXPECT_EQ(calls, (std::vector<RecordedCall>{{"ClickAgent", "", c.slot, "5, 6, 16384"}}));
    EXPECT_EQ(LastClick().window, kPopup);
    EXPECT_EQ(LastClick().point, (qx::host::InputPoint{15, 26}));
    EXPECT_EQ(LastClick().button, c.delivered);
    EXPECT_EQ(LastClick().doubleClick, c.doubleClick);
    EXPECT_EQ(LastClick().shift, skCtrl);
  }
  CqxLazyClicker::ClickRect(kBoxKey, kPopup, kRect, -1, -1, 0, false, 0, false);
  EXPECT_EQ(LastClick().point, (qx::host::InputPoint{60, 30})) << "(-1, -1) is the centre";
}

TEST_F(ClickAgentTest, WithTheWindowObjectTheKeyIsKeptReplacedOrZeroed) {
  constexpr GUID kTopLevelKey = TestKey(20), kDecoyKey = TestKey(21), kShownKey = TestKey(22);
  constexpr GUID kOtherKey = TestKey(23);
  // The box's node shows kOtherWindow; a node of another type finds the popup
  // too, but only the top-level nodes are asked.
  BoxNode().SetWindow(kOtherWindow);
  qx::host::Node &decoy = Host().AddNode({"decoy", kDecoyKey});
  Host().AddNode({"decoy's popup", kOtherKey, {}, &decoy}).SetWindow(kPopup);
  qx::host::Node &topLevel = Host().AddNode({"browser", kTopLevelKey, qx::host::kTopLevelNodeType});

  // The order of the rows matters. The second needs a tree in which no top-level node has the
  // popup, and the third adds that node, which then stays for the fourth.
  const struct {
    const char *name;
    HWND window;
    bool useWindowObject;
    bool popupShown;
    GUID expected;
  } cases[] = {
      {"the key's node shows the window", kOtherWindow, true, false, kBoxKey},
      {"no node shows the window", kPopup, true, false, GUID_NULL},
      {"a top-level node finds the window's node", kPopup, true, true, kShownKey},
      {"without the window object the key stays", kPopup, false, true, kBoxKey},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // The node is added once at most, since a key may already be in the tree from an earlier row.
    if (c.popupShown && !topLevel.FindByKey(kShownKey)) {
      Host().AddNode({"popup", kShownKey, {}, &topLevel}).SetWindow(kPopup);
    }
    CqxLazyClicker::ClickRect(kBoxKey, c.window, kRect, -1, -1, 0, false, 0, c.useWindowObject);
    // Each pass creates one more agent, so the last key is the one of this click.
    EXPECT_EQ(Input().AgentKeys().back(), c.expected);
  }
}

}  // namespace
}  // namespace qxOpenAppHook::testing
