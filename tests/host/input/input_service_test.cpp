/*
 * Drives the input service through its COM interfaces and compares the input it records. SetUp
 * installs the service in the fresh host and keeps a pointer to it, so a test can act as a client
 * through Service<IqxInputService>() and then read the same service's record through Delivered().
 * Click agents get their window, rectangle and permission to click from a ScriptedProvider, whose
 * log shows what was asked and in which order. The key parser is also tested alone, and the last
 * test checks the interfaces of a host node.
 */
#include <gtest/gtest.h>

#include "host/input/input_service.h"
#include "host/input/key_syntax.h"
#include "host_test.h"
#include "qxcom/bstr.h"
#include "qxregistrator.h"

namespace qx::host::testing {
namespace {

using qx::com::Bstr;
using qx::com::WString;

// Only compared, never passed to a window function here, so no such window has to exist.
const HWND kWindow = reinterpret_cast<HWND>(0x4A0);
constexpr GUID kAgentKey = {7, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};

// A provider that says what it is asked, in order.
class ScriptedProvider : public qx::com::ComObject<qx::com::MultiThreaded, IqxWin32CtrlStdActionsWindow> {
 public:
  HWND STDMETHODCALLTYPE GetActionWindow() override {
    asked.push_back("window");
    return kWindow;
  }
  VARIANT_BOOL STDMETHODCALLTYPE GetActionRect(RECT *rect) override {
    asked.push_back("rectangle");
    *rect = {100, 50, 141, 71};
    // The rectangle is filled in even when the answer is VARIANT_FALSE, so a caller has to go by
    // the answer and not by the numbers.
    return known ? VARIANT_TRUE : VARIANT_FALSE;
  }
  VARIANT_BOOL STDMETHODCALLTYPE IsPointAccessible(LONG x, LONG y) override {
    asked.push_back("point " + std::to_string(x) + " " + std::to_string(y));
    return accessible ? VARIANT_TRUE : VARIANT_FALSE;
  }

  std::vector<std::string> asked;
  bool known = true, accessible = true;
};

class InputServiceTest : public HostTest {
 protected:
  // input_ does not own the service; it is only used while the host of the same test is alive.
  void SetUp() override { input_ = &InstallInputService(host()); }

  ComPtr<IqxClickAgent> Agent(ScriptedProvider *provider) {
    ComPtr<IqxClickAgent> agent;
    EXPECT_EQ(
        Service<IqxInputService>()->CreateClickAgent(kAgentKey, provider, agent.ReleaseAndGetAddressOf()),
        S_OK);
    return agent;
  }
  // The record grows over the whole test and is not cleared between actions, so the tests index
  // into it by the running count.
  const std::vector<DeliveredInput> &Delivered() { return input_->Recorded().Delivered(); }

  InputService *input_ = nullptr;
};

// GetErrorInfo hands over the thread's error object and clears it, so a second call does not see
// the same error again. With no error set the result is empty text.
WString TakeErrorDescription() {
  ComPtr<IErrorInfo> info;
  Bstr description;
  if (GetErrorInfo(0, info.ReleaseAndGetAddressOf()) != S_OK || !info) return {};
  (void)info->GetDescription(description.Out());
  return description.Str();
}

TEST_F(InputServiceTest, AnAgentPlacesThePointInTheProvidersRectangleAndDeliversTheClick) {
  ComPtr<ScriptedProvider> provider(qx::com::CreateObject<ScriptedProvider>());
  ComPtr<IqxClickAgent> agent = Agent(provider.Get());
  EXPECT_EQ(agent->DblClickR(-1, -1, 0x2000), S_OK);
  EXPECT_EQ(agent->ClickM(3, 4, 0), S_OK);

  // Each click asks afresh for window, rectangle and point, in that order. The point is already in
  // the rectangle's coordinates: (-1, -1) becomes 100 + 41 / 2 = 120 and 50 + 21 / 2 = 60, and (3,
  // 4) becomes (103, 54).
  EXPECT_EQ(provider->asked, (std::vector<std::string>{"window", "rectangle", "point 120 60", "window",
                                                       "rectangle", "point 103 54"}));
  // ASSERT, since the lines below index the record. std::get also checks the kind: it throws if
  // the entry is not a ClickInput.
  ASSERT_EQ(Delivered().size(), 2u);
  const auto &centre = std::get<ClickInput>(Delivered()[0]);
  EXPECT_EQ(centre.window, kWindow);
  EXPECT_EQ(centre.point, (InputPoint{120, 60})) << "(-1, -1) is the centre";
  EXPECT_EQ(centre.button, MouseButton::kRight);
  EXPECT_TRUE(centre.doubleClick);
  EXPECT_EQ(centre.shift, 0x2000);
  const auto &atPoint = std::get<ClickInput>(Delivered()[1]);
  EXPECT_EQ(atPoint.point, (InputPoint{103, 54}));
  EXPECT_EQ(atPoint.button, MouseButton::kMiddle);
  EXPECT_FALSE(atPoint.doubleClick);

  EXPECT_EQ(agent->MouseMove(1, 2, 0), S_OK);
  EXPECT_EQ(agent->MouseWheel(-1, -1, -120, 0x4000), S_OK);
  // Four in all: the two clicks above, then the move and the wheel.
  ASSERT_EQ(Delivered().size(), 4u);
  EXPECT_EQ(std::get<HoverInput>(Delivered()[2]).point, (InputPoint{101, 52}));
  EXPECT_EQ(std::get<WheelInput>(Delivered()[3]).delta, -120);
  // The key is listed once for the one agent created, however many actions it carried out.
  EXPECT_EQ(input_->AgentKeys(), std::vector<GUID>{kAgentKey});
}

TEST_F(InputServiceTest, AFailedClickDeliversNothingAndInModeFourCarriesTheRecord) {
  // The error mode changes only the text: mode 4 wraps the message in an "Error" line and a
  // closing line break, mode 1 gives the bare message. The result is E_FAIL in either mode.
  const struct {
    const char *name;
    bool known, accessible;
    LONG errorMode;
    const OLECHAR *description;
  } cases[] = {
      {"point not accessible, mode 4", true, false, 4,
       OLESTR("Error\r\nThe point (120, 60) cannot be clicked.\r\n")},
      {"point not accessible, mode 1", true, false, 1, OLESTR("The point (120, 60) cannot be clicked.")},
      {"rectangle unknown, mode 4", false, true, 4,
       OLESTR("Error\r\nThe rectangle to click is unknown.\r\n")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    ComPtr<ScriptedProvider> provider(qx::com::CreateObject<ScriptedProvider>());
    provider->known = c.known;
    provider->accessible = c.accessible;
    ComPtr<IqxClickAgent> agent = Agent(provider.Get());
    // The error mode is set on the agent itself through its IqxCtrlBase interface, so every case
    // starts with a new agent.
    ASSERT_EQ(agent.Query<IqxCtrlBase>()->put_ErrorMode(c.errorMode), S_OK);

    EXPECT_EQ(agent->Click(-1, -1, 0), E_FAIL);
    EXPECT_EQ(TakeErrorDescription(), c.description);
  }
  // Checked after the loop, so it covers all the cases: neither a refused point nor an unknown
  // rectangle may leave a click in the record.
  EXPECT_TRUE(Delivered().empty());
}

TEST_F(InputServiceTest, TheKeyboardDeliversKeyTextAsStrokes) {
  ComPtr<IqxKeyboard> keyboard;
  ASSERT_EQ(Service<IqxInputService>()->GetKeyboard(keyboard.ReleaseAndGetAddressOf()), S_OK);
  ASSERT_EQ(keyboard->SendKeys(Bstr(OLESTR("[Down][Esc]")).Get()), S_OK);
  // The whole text arrives as one entry holding a list of strokes, not as one entry per key.
  ASSERT_EQ(Delivered().size(), 1u);
  EXPECT_EQ(std::get<std::vector<KeyStroke>>(Delivered()[0]),
            (std::vector<KeyStroke>{{OLESTR("Down"), 0}, {OLESTR("Esc"), 0}}));
  EXPECT_EQ(host().Calls().CallsTo("Keyboard").size(), 1u);
}

TEST(KeySyntax, NamedKeysInBracketsAndEverythingElseAsCharacters) {
  // A named stroke carries the name without brackets and character 0; a plain one carries an empty
  // name. "[]" holds no name and "[Down" is never closed, so their brackets count as ordinary
  // characters.
  const struct {
    const OLECHAR *text;
    std::vector<KeyStroke> strokes;
  } cases[] = {
      {OLESTR("[Up]"), {{OLESTR("Up"), 0}}},
      {OLESTR("ab"), {{{}, u'a'}, {{}, u'b'}}},
      {OLESTR("x[Down]"), {{{}, u'x'}, {OLESTR("Down"), 0}}},
      {OLESTR("[]"), {{{}, u'['}, {{}, u']'}}},
      {OLESTR("[Down"), {{{}, u'['}, {{}, u'D'}, {{}, u'o'}, {{}, u'w'}, {{}, u'n'}}},
      {OLESTR(""), {}},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(ParseKeyText(c.text), c.strokes);
  }
}

TEST_F(InputServiceTest, NodesAnswerTheirKeyAndTheirWindow) {
  constexpr GUID kKey = {0x51, 0x1, 0x2, {3}};
  Node &node = host().AddNode({"popup", kKey});
  ComPtr<IrzKeyItem> keyItem = ComPtr<IUnknown>(static_cast<IqxNode *>(&node)).Query<IrzKeyItem>();
  ASSERT_TRUE(keyItem);
  GUID key{};
  keyItem->GetKey(&key);
  EXPECT_EQ(key, kKey);
  // COM identity: asking any interface of one object for IUnknown must give the same pointer,
  // which shows that the key item is the node itself and not a helper object.
  EXPECT_EQ(keyItem.Query<IUnknown>(), ComPtr<IUnknown>(static_cast<IqxNode *>(&node)).Query<IUnknown>());

  EXPECT_FALSE(keyItem.Query<IqxNodeHostWindow>()) << "no window, no interface";
  // Setting the window makes the interface available on the same node; the earlier refusal is not
  // remembered.
  node.SetWindow(kWindow);
  HWND window = nullptr;
  ASSERT_EQ(keyItem.Query<IqxNodeHostWindow>()->GetHostWindow(&window), S_OK);
  EXPECT_EQ(window, kWindow);
}

}  // namespace
}  // namespace qx::host::testing
