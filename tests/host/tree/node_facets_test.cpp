// What a node answers besides the node interface, each only when the fixture
// gives it: enabled state, input preparation, window, top-level lookup; and
// the control object's click.
#include <gmock/gmock.h>

#include "fake_element.h"
#include "host/text/bstr_text.h"
#include "host_test.h"
#include "qxcom/bstr.h"

namespace qx::host::testing {
namespace {

using qx::com::Bstr;
using qx::com::WString;

// Nodes are made through host().AddNode, given a facet on the C++ side, and then asked for the
// matching interface by QueryInterface or Query. What a node answers therefore depends on what it
// was given before the query. Failure cases set a description on the fixture object and read it
// back from the error object of the thread, so the reading has to follow the failing call directly
// on the same thread. The keys serve to tell two nodes with the same window apart.
constexpr GUID kWindowKey = {0x2, 0x2, 0x2, {0, 0, 0, 0, 0, 0, 0, 1}};
constexpr GUID kElementKey = {0x2, 0x2, 0x2, {0, 0, 0, 0, 0, 0, 0, 2}};
HWND const kWindow = reinterpret_cast<HWND>(0x1A2B);

using NodeFacetsTest = HostTest;

// GetErrorInfo hands over the thread's error object and clears it, so a description can be read
// only once; a second call without a new failure returns empty text.
WString ThreadErrorDescription() {
  ComPtr<IErrorInfo> error;
  if (GetErrorInfo(0, error.ReleaseAndGetAddressOf()) != S_OK) return {};
  Bstr description;
  error->GetDescription(description.Out());
  return TextOf(description.Get());
}

TEST_F(NodeFacetsTest, EachOptionalInterfaceIsAnsweredOnlyOnceGiven) {
  struct Case {
    const char *facet;
    GUID iid;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*give)(Node &);
  };
  const Case cases[] = {
      {"enabled state", __uuidof(IqxNodeControl), [](Node &n) { n.SetEnabled(false); }},
      {"input target", __uuidof(IqxInputTarget), [](Node &n) { n.SetInputTarget(true); }},
      {"window", __uuidof(IqxNodeWindow), [](Node &n) { n.SetWindow(kWindow); }},
  };
  for (const auto &c : cases) {
    // Each case gets its own node, so a facet given in one case can't answer for another.
    Node &node = host().AddNode({.name = c.facet});
    ComPtr<IUnknown> found;
    EXPECT_EQ(E_NOINTERFACE,
              node.QueryInterface(c.iid, reinterpret_cast<void **>(found.ReleaseAndGetAddressOf())))
        << c.facet;
    c.give(node);
    // The same node is asked again after the facet is given: the earlier refusal must not be
    // final.
    EXPECT_EQ(S_OK, node.QueryInterface(c.iid, reinterpret_cast<void **>(found.ReleaseAndGetAddressOf())))
        << c.facet;
  }
  // The top-level lookup comes with the top-level node type.
  EXPECT_FALSE(ComPtr<IqxNode>(&host().AddNode({.name = "plain"})).Query<IqxTopLevelNode>());
  EXPECT_TRUE(
      ComPtr<IqxNode>(&host().AddNode({.name = "top", .type = kTopLevelNodeType})).Query<IqxTopLevelNode>());
}

TEST_F(NodeFacetsTest, EnabledStateIsTheOneGiven) {
  Node &node = host().AddNode({.name = "button"});
  for (bool enabled : {false, true}) {
    node.SetEnabled(enabled);
    // 7 is neither VARIANT_TRUE (-1) nor VARIANT_FALSE (0), so a call that writes nothing can't
    // pass.
    VARIANT_BOOL answer = 7;
    EXPECT_EQ(S_OK, ComPtr<IqxNode>(&node).Query<IqxNodeControl>()->GetEnabled(&answer));
    EXPECT_EQ(enabled ? VARIANT_TRUE : VARIANT_FALSE, answer);
  }
}

TEST_F(NodeFacetsTest, TheControlSideOfANodeOnTheScreenAnswersEnabledWithoutAState) {
  Node &node = host().AddNode({.name = "element"});
  RECT place{10, 20, 110, 45};
  // The source captures place by reference; the later assignment to place works only because of
  // that, and place has to outlive the calls.
  node.SetScreenRectSource([&place] { return place; });
  // Collects the arguments of each capture request, so the two ways of capturing can be compared
  // at the end.
  std::vector<std::vector<LONG>> captures;
  node.SetCaptureSource([&](LONG x, LONG y, LONG width, LONG height, IqxPicture **picture) {
    captures.push_back({x, y, width, height});
    *picture = nullptr;
    return S_OK;
  });
  auto control = ComPtr<IqxNode>(&node).Query<IqxNodeControl>();
  ASSERT_TRUE(control) << "answered with no enabled state set";
  // Starts as false so that the expected true has to come from the call.
  VARIANT_BOOL enabled = VARIANT_FALSE;
  EXPECT_EQ(S_OK, control->GetEnabled(&enabled));
  EXPECT_EQ(VARIANT_TRUE, enabled);

  auto placeRead = [&] {
    // -7 appears in neither expected list, so a getter that leaves its value unwritten shows up.
    std::vector<LONG> read(4, -7);
    control->GetScreenLeft(&read[0]);
    control->GetScreenTop(&read[1]);
    control->GetWidth(&read[2]);
    control->GetHeight(&read[3]);
    return read;
  };
  // RECT holds edges while the interface gives sizes: the width is 110 - 10 = 100 and the height
  // 45 - 20 = 25.
  EXPECT_EQ((std::vector<LONG>{10, 20, 100, 25}), placeRead());
  place = {15, 5, 35, 25};
  // The new edges give 35 - 15 = 20 and 25 - 5 = 20.
  EXPECT_EQ((std::vector<LONG>{15, 5, 20, 20}), placeRead()) << "the place is read again at each call";

  IqxPicture *picture = nullptr;
  EXPECT_EQ(S_OK, control->CaptureElement(&picture));
  // The capture source receives the four place arguments only; the 0 after them has no counterpart
  // in its signature.
  EXPECT_EQ(S_OK, control->Capture(2, 3, 4, 5, 0, &picture));
  // A width and height of -1 at 0, 0 is how the source is told to take the whole element, so a
  // source must not treat them as real sizes.
  EXPECT_EQ((std::vector<std::vector<LONG>>{{0, 0, -1, -1}, {2, 3, 4, 5}}), captures)
      << "slot 15 captures the whole element";
}

TEST_F(NodeFacetsTest, NamedExtensionsAreFoundWhateverTheCaseOfTheirGuidText) {
  Node &node = host().AddNode({.name = "list"});
  auto object = qx::com::MakeObject<FakeElement>(OLESTR("extension"));
  node.AddNamedExtension(OLESTR("{EDBCFE79-75D9-4A7D-95AA-4A0E8013E720}"), object);
  auto extensions = ComPtr<IqxNode>(&node).Query<IqxNodeExtensions>();
  ASSERT_TRUE(extensions);

  ComPtr<IqxNodeExtension> extension;
  VARIANT_BOOL found = VARIANT_FALSE;
  // The extension was added under the upper-case form of this text, and callers may pass either.
  ASSERT_EQ(S_OK, extensions->FindExtension(Bstr(OLESTR("{edbcfe79-75d9-4a7d-95aa-4a0e8013e720}")).Get(),
                                            extension.ReleaseAndGetAddressOf(), &found));
  EXPECT_EQ(VARIANT_TRUE, found);
  ComPtr<IDispatch> dispatch;
  EXPECT_EQ(S_OK, extension->GetDispatch(dispatch.ReleaseAndGetAddressOf()));
  // The extension must lead to the very object that was added, so the pointers are compared and
  // not just the behaviour.
  EXPECT_EQ(static_cast<IDispatch *>(object.Get()), dispatch.Get());

  // A missing extension is still S_OK; only the flag and the null pointer tell. Both variables
  // hold the earlier success here, so the checks show that they are overwritten.
  EXPECT_EQ(S_OK, extensions->FindExtension(Bstr(OLESTR("{B5284B8B-C248-4863-8E7E-DA3079780D42}")).Get(),
                                            extension.ReleaseAndGetAddressOf(), &found));
  EXPECT_EQ(VARIANT_FALSE, found);
  EXPECT_FALSE(extension);
}

TEST_F(NodeFacetsTest, InputPreparationIsCountedAndCanFailWithADescription) {
  Node &node = host().AddNode({.name = "frame"});
  node.SetInputTarget(true);
  auto target = ComPtr<IqxNode>(&node).Query<IqxInputTarget>();
  EXPECT_EQ(S_OK, target->PrepareInput());
  node.FailInputPreparation(WString(OLESTR("Error\r\nThe window is not active.\r\n")));
  EXPECT_EQ(E_FAIL, target->PrepareInput());
  EXPECT_EQ(WString(OLESTR("Error\r\nThe window is not active.\r\n")), ThreadErrorDescription());
  // The failed preparation counts as well: one success and one failure make 2.
  EXPECT_EQ(2, node.InputPreparations());
}

TEST_F(NodeFacetsTest, ATopLevelNodeFindsTheNodeOfAWindowBelowIt) {
  Node &top = host().AddNode({.name = "browser", .type = kTopLevelNodeType});
  Node &window = host().AddNode({.name = "window", .key = kWindowKey, .parent = &top});
  window.SetWindow(kWindow);
  Node &element = host().AddNode({.name = "element", .key = kElementKey, .parent = &window});
  // Element and window share one handle, so the lookup below has two candidates and must settle on
  // the one closer to the top.
  element.SetWindow(kWindow);

  HWND answered = nullptr;
  EXPECT_EQ(S_OK, ComPtr<IqxNode>(&element).Query<IqxNodeWindow>()->GetWindow(&answered));
  EXPECT_EQ(kWindow, answered);

  auto lookup = ComPtr<IqxNode>(&top).Query<IqxTopLevelNode>();
  ComPtr<IUnknown> found;
  EXPECT_EQ(S_OK, lookup->FindNodeByWindow(kWindow, found.ReleaseAndGetAddressOf()));
  GUID key{};
  // The key is read through the interface, as the lookup returns only an IUnknown.
  found.Query<IqxNode>()->GetKey(&key);
  EXPECT_EQ(kWindowKey, key) << "the nearest node of the window, not one inside it";
  // An unknown window gives S_FALSE and an empty pointer, although found held a node before the
  // call.
  EXPECT_EQ(S_FALSE, lookup->FindNodeByWindow(reinterpret_cast<HWND>(0x99), found.ReleaseAndGetAddressOf()));
  EXPECT_FALSE(found);
}

TEST_F(NodeFacetsTest, TheControlObjectClicksAndKeepsTheLoggingSwitchItSaw) {
  Node &node = host().AddNode({.name = "check"});
  ControlObject &control = host().AddControl(node);
  ComPtr<IUnknown> extension;
  ASSERT_EQ(S_OK, ComPtr<IqxNode>(&node)->GetExtension(kPrimaryControlExtension,
                                                       extension.ReleaseAndGetAddressOf()));
  // Both interfaces come from the same extension object, which is why a switch set through base
  // can affect clicks made through mouse.
  auto mouse = extension.Query<IqxMouseActions>();
  auto base = extension.Query<IqxCtrlBase>();
  ASSERT_TRUE(mouse && base);

  EXPECT_EQ(S_OK, mouse->Click(-1, -1, 0));
  // Set between the two clicks: the first is recorded with 1, the value before any change, and the
  // second with 0. Each click thus keeps the switch as it stood at that moment.
  EXPECT_EQ(S_OK, base->put_LogActions(0));
  control.FailClicks(WString(OLESTR("Error\r\nThe control is hidden.\r\n")));
  EXPECT_EQ(E_FAIL, mouse->Click(5, 6, 0x2000));
  EXPECT_EQ(WString(OLESTR("Error\r\nThe control is hidden.\r\n")), ThreadErrorDescription());
  // The click that failed is recorded too, with its position and its flags 0x2000 unchanged, so a
  // test can check what was attempted.
  EXPECT_THAT(control.Clicks(),
              ::testing::ElementsAre(ControlClick{-1, -1, 0, 1}, ControlClick{5, 6, 0x2000, 0}));

  LONG mode = 0;
  EXPECT_EQ(S_OK, base->get_ErrorMode(&mode));
  // Nothing in this test sets the error mode, so 1 is the value a new control object starts with.
  EXPECT_EQ(1, mode);
}

}  // namespace
}  // namespace qx::host::testing
