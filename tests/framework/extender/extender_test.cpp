/*
 * Drives a TestControl against a simulated host and checks how it resolves its node, refuses or
 * prepares actions, clicks, prepares input, finds extensions, logs and waits. The fixture binds
 * the control to a key, and a test then places a node under that key, so a call made before that
 * has nothing to resolve. FailureOf catches failures for comparison by message, details and kind,
 * while successes are read from what the nodes, control objects and log recorded. UnusualNode and
 * SilentlyFailingControl supply failures without an error object, which are told apart by the
 * location number in their details.
 */
#include <gtest/gtest.h>

#include "qxtest/failure_of.h"
#include "qxtest/host_fixture.h"
#include "qxtest/scripted_element.h"
#include "qxtest/test_controls.h"

namespace qxOpenAppHook::testing {
namespace {

using qx::com::ComPtr;
using qx::com::Variant;
using qx::com::WString;
using qx::host::Node;

constexpr GUID kControlKey = TestKey(0xC0000001);
constexpr GUID kOtherKey = TestKey(0xC0000002);
// No test adds a node under this key, so a control bound to it stands for one whose node cannot be
// found.
constexpr GUID kMissingKey = TestKey(0xDEAD0003);
// {2044DC7F-423E-4668-8114-68D23AE97AD6}
constexpr GUID kDelayOption = {0x2044DC7F, 0x423E, 0x4668, {0x81, 0x14, 0x68, 0xD2, 0x3A, 0xE9, 0x7A, 0xD6}};
// Used purely as a value that several nodes can share; no window is created for it here.
const HWND kWindow = reinterpret_cast<HWND>(0x5150);

// A node that fails where the host's nodes do not: its enabled state cannot
// be read, and its input preparation fails without an error object. It is
// a control object itself and tells the LogActions setting it had while it
// prepared input.
class UnusualNode : public Node, public IqxCtrlBase {
 public:
  using Node::Node;

  // While this holds S_OK the call passes through to Node; a failure code is returned in its
  // place. The same goes for inputPreparation.
  HRESULT enabledRead = S_OK;
  HRESULT inputPreparation = S_OK;
  // Starts at a value other than 0, so that both silencing and restoring show as a change.
  LONG logActions = 2;
  // Gets one entry per PrepareInput call, including the calls that fail.
  std::vector<LONG> logActionsWhilePreparing;

  // Both bases declare the IUnknown methods. These overrides send calls made through either base
  // to Node, so the object has a single reference count.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **out) override {
    return Node::QueryInterface(iid, out);
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return Node::AddRef(); }
  ULONG STDMETHODCALLTYPE Release() override { return Node::Release(); }
  HRESULT STDMETHODCALLTYPE GetEnabled(VARIANT_BOOL *enabled) override {
    // On a failure the output is left unwritten, so a caller must test the result before it uses
    // the state.
    return FAILED(enabledRead) ? enabledRead : Node::GetEnabled(enabled);
  }
  HRESULT STDMETHODCALLTYPE PrepareInput() override {
    // Recorded before the outcome is decided, so that a failing attempt leaves its entry too.
    logActionsWhilePreparing.push_back(logActions);
    return FAILED(inputPreparation) ? inputPreparation : Node::PrepareInput();
  }
  HRESULT STDMETHODCALLTYPE get_ErrorMode(LONG *mode) override {
    *mode = 1;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_ErrorMode(LONG) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE get_LogActions(LONG *value) override {
    *value = logActions;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_LogActions(LONG value) override {
    logActions = value;
    return S_OK;
  }

 protected:
  void *FindInterface(REFIID iid) noexcept override {
    // The result is an untyped pointer, so the cast to the IqxCtrlBase part must happen here;
    // returning plain this could hand out the wrong base's method table.
    if (iid == __uuidof(IqxCtrlBase)) return static_cast<IqxCtrlBase *>(this);
    return Node::FindInterface(iid);
  }
};

// A control object whose click fails without an error object.
class SilentlyFailingControl : public qx::host::ControlObject {
 public:
  using ControlObject::ControlObject;
  // Returns the bare code and sets no error information, which leaves the caller nothing but the
  // HRESULT to report.
  HRESULT STDMETHODCALLTYPE Click(LONG, LONG, LONG) override { return E_ACCESSDENIED; }
};

// Holds a control bound to kControlKey and a scripted element whose "value" is "Blue". SetUp adds
// no node under that key; tests do so themselves, which lets them choose its parent, window and
// state.
class ExtenderTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    element_ = qx::com::MakeObject<ScriptedElement>();
    element_->Add(OLESTR("value"), Variant::Text(OLESTR("Blue")));
    control_ = qx::com::CreateObject<TestControl>();
    // This reference keeps the object alive. control_ is a plain pointer for reaching the test
    // class's own methods and is valid only until controlRef_ is reset.
    controlRef_ = ComPtr<IqxCtrlBase>(control_);
    control_->SetNodeKey(kControlKey);
  }
  // Releases the control and the element before the base fixture is torn down, in the reverse
  // order of SetUp.
  void TearDown() override {
    controlRef_.Reset();
    element_.Reset();
    HostFixture::TearDown();
  }

  // Hands the fixture's element to the node as its native object, which is where GetNativeDriver
  // gets its value from.
  Node &AddControlNode(Node *parent = nullptr) {
    return Host().AddNode(
        {"control", kControlKey, {}, parent, std::nullopt, std::nullopt, element_->AsDispatch()});
  }

  ScriptedElement &Element() { return *element_.Get(); }
  TestControl &Control() { return *control_; }

  // The returned reference stays valid after the local pointer is gone because the tree holds its
  // own reference to the child.
  UnusualNode &AddUnusualNode(const char *name, const GUID &key) {
    auto node = qx::com::MakeObject<UnusualNode>(Host().Recorder(), name, key, GUID{});
    Host().Tree().Root().AddChild(ComPtr<Node>(node.Get()));
    return *node.Get();
  }

 private:
  ComPtr<ScriptedElement> element_;
  TestControl *control_ = nullptr;
  ComPtr<IqxCtrlBase> controlRef_;
};

TEST_F(ExtenderTest, UnresolvableNodeIsAControlThatDoesNotExist) {
  Host().AddNode({"no element", kOtherKey, {}});
  // Three ways to have no element: a null key, a key that no node has, and a node that was added
  // without an element. They must be indistinguishable to the user.
  for (const GUID &key : {GUID_NULL, kMissingKey, kOtherKey}) {
    Control().SetNodeKey(key);
    auto driver = FailureOf([&] { Control().GetNativeDriver(); });
    ASSERT_TRUE(driver);
    EXPECT_EQ(driver->Message(), OLESTR("The control does not exist."));
    EXPECT_EQ(driver->Details(), OLESTR(""));
    EXPECT_EQ(driver->Kind(), ekError);
  }
  // kOtherKey is left out because its node exists and lacks only an element. The combo box test
  // below completes an action on a node that was given none.
  for (const GUID &key : {GUID_NULL, kMissingKey}) {
    Control().SetNodeKey(key);
    auto action = FailureOf([&] { Control().PrepareAction(); });
    ASSERT_TRUE(action);
    EXPECT_EQ(action->Message(), OLESTR("The control does not exist."));
  }
}

TEST_F(ExtenderTest, NativeDriverReachesTheElementAnewOnEachCall) {
  Node &node = AddControlNode();
  EXPECT_EQ(Control().GetNativeDriver().GetString(OLESTR("value")), OLESTR("Blue"));
  // Taking the element away after a successful call makes the next call fail, which a driver kept
  // from the first call would not do.
  node.SetNative(nullptr);
  EXPECT_TRUE(FailureOf([&] { Control().GetNativeDriver(); }));
}

TEST_F(ExtenderTest, ActionOnADisabledControlIsRefused) {
  Node &node = AddControlNode();
  struct Case {
    std::optional<bool> enabled;
    // A node whose enabled state was never set counts as usable; only an explicit false refuses
    // the action.
    bool refused;
  } cases[] = {{std::nullopt, false}, {true, false}, {false, true}};
  for (const Case &c : cases) {
    node.SetEnabled(c.enabled);
    auto failure = FailureOf([&] { Control().PrepareAction(); });
    EXPECT_EQ(failure.has_value(), c.refused);
    if (failure) {
      EXPECT_EQ(failure->Message(), OLESTR("Unable to perform the action because the control is disabled."));
      EXPECT_EQ(failure->Kind(), ekError);
    }
  }
}

TEST_F(ExtenderTest, AnEnabledStateThatCannotBeReadIsAFailedHostCall) {
  UnusualNode &node = AddUnusualNode("control", kControlKey);
  // The node is enabled, so the failure can come only from reading the state and not from the
  // refusal of a disabled control.
  node.SetEnabled(true);
  node.enabledRead = E_ACCESSDENIED;
  auto failure = FailureOf<CqxBadHRInvokeException>([&] { Control().PrepareAction(); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->Result(), E_ACCESSDENIED);
  // The location number tells which host call failed: 2301 for this read, against 2311 for input
  // preparation and 2321 and 2322 for the click in the tests below.
  EXPECT_EQ(LocationShown(failure->Details()), 2301);
}

TEST_F(ExtenderTest, ActionTellsTheListenerOfThePlayedObjectWhichNodeIsUsed) {
  AddControlNode();
  // The listener is registered for object 7, so it hears of the action while 7 is the current
  // object of the playback.
  auto &target = Host().ObjectUse().AddTarget(7);
  Host().Playback().SetCurrentObject(7);
  Control().PrepareAction();
  EXPECT_EQ(target.UsedNodes(), std::vector<GUID>{kControlKey});

  // From here on one condition at a time is broken, and the previous one is mended first:
  // notifications off while 7 is played, then no object played, then object 8, for which nobody
  // listens. None of these calls may fail or add to the one entry already recorded.
  Host().Notifications().SetActive(false);
  Control().PrepareAction();
  Host().Notifications().SetActive(true);
  Host().Playback().SetCurrentObject(std::nullopt);
  Control().PrepareAction();
  Host().Playback().SetCurrentObject(8);
  Control().PrepareAction();
  // The removed service is not put back, so this case has to come last. Object 7 is made current
  // again to leave the missing notifier as the sole cause.
  Host().RemoveService(__uuidof(IqxObjectUseNotifier));
  Host().Playback().SetCurrentObject(7);
  Control().PrepareAction();
  EXPECT_EQ(target.UsedNodes().size(), 1u) << "inactive, nothing played, nobody listening, no notifier";
}

TEST_F(ExtenderTest, ClickNativeSilencesTheControlObjectAndRestoresIt) {
  Node &node = AddControlNode();
  auto &control = Host().AddControl(node);
  control.put_LogActions(2);
  Control().ClickNative(Control().GetNodeObjectOrThrow().Get());
  // The record shows the arguments of the click and the LogActions setting in force during it,
  // which is 0 although the control had 2 just before.
  EXPECT_EQ(control.Clicks(), (std::vector<qx::host::ControlClick>{{-1, -1, 0, 0}}));
  EXPECT_EQ(control.LogActions(), 2);

  // The first line of the description gives the kind, the second the message and the rest the
  // details, as the three expectations below show.
  control.FailClicks(OLESTR("Warning\r\nThe control is covered.\r\nby a dialog"));
  auto failure = FailureOf([&] { Control().ClickNative(Control().GetNodeObjectOrThrow().Get()); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->Kind(), ekWarning);
  EXPECT_EQ(failure->Message(), OLESTR("The control is covered."));
  EXPECT_EQ(failure->Details(), OLESTR("by a dialog"));
  // The failed click is recorded as well, so its entry proves that the control was silenced then
  // too, and the last check that a failure does not skip the restoring.
  ASSERT_EQ(control.Clicks().size(), 2u);
  EXPECT_EQ(control.Clicks()[1].logActions, 0);
  EXPECT_EQ(control.LogActions(), 2);
}

TEST_F(ExtenderTest, ClickNativeTriesThePrimaryThenTheSecondaryControl) {
  Node &node = AddControlNode();
  // The secondary control is alone at first and takes the first click. Once the primary one is
  // added it takes the second, so a count of one on both sides proves the order of preference and
  // that no click goes to both.
  auto &secondary = Host().AddControl(node, qx::host::kSecondaryControlExtension);
  Control().ClickNative(Control().GetNodeObjectOrThrow().Get());
  auto &primary = Host().AddControl(node, qx::host::kPrimaryControlExtension);
  Control().ClickNative(Control().GetNodeObjectOrThrow().Get());
  EXPECT_EQ(secondary.Clicks().size(), 1u);
  EXPECT_EQ(primary.Clicks().size(), 1u);
}

TEST_F(ExtenderTest, ClickNativeWithoutAMouseActionInterfaceFails) {
  // The node exists but has no control extension, so the search for a mouse interface ends with
  // E_NOINTERFACE, the 0x80004002 expected in the details.
  AddControlNode();
  auto failure = FailureOf([&] { Control().ClickNative(Control().GetNodeObjectOrThrow().Get()); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->Message(), OLESTR("An error occurred."));
  EXPECT_NE(failure->Details().find(OLESTR(" 0x80004002 (")), WString::npos);
  EXPECT_EQ(LocationShown(failure->Details()), 2321);
}

TEST_F(ExtenderTest, AClickThatFailsWithoutAnAccountIsShownByItsLocation) {
  Node &node = AddControlNode();
  auto control = qx::com::MakeObject<SilentlyFailingControl>(Host().Recorder(), "control");
  // The cast names the interface whose IUnknown is handed over as the primary control.
  node.AddExtension(qx::host::kPrimaryControlExtension,
                    ComPtr<IUnknown>(static_cast<IqxMouseActions *>(control.Get())));
  (void)SetErrorInfo(0, nullptr);
  // The thread's error object has just been cleared, so a description left by an earlier failure
  // cannot be mistaken for this one's.
  auto failure = FailureOf([&] { Control().ClickNative(Control().GetNodeObjectOrThrow().Get()); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->Message(), OLESTR("An error occurred."));
  EXPECT_NE(failure->Details().find(OLESTR(" 0x80070005 (")), WString::npos);
  EXPECT_EQ(LocationShown(failure->Details()), 2322);
}

TEST_F(ExtenderTest, PrepareInputFindsItsTargetUpTheParents) {
  Node &frame = Host().AddNode({"frame", kOtherKey, {}});
  frame.SetInputTarget(true);
  // The control's own node is no input target, so the call has to climb to its parent.
  AddControlNode(&frame);
  Control().PrepareInput();
  EXPECT_EQ(frame.InputPreparations(), 1);

  frame.FailInputPreparation(OLESTR("Error\r\nThe window cannot take input."));
  auto failure = FailureOf([&] { Control().PrepareInput(); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->Message(), OLESTR("The window cannot take input."));
}

// The target writes no action entries of its own while it prepares input,
// and has its setting back afterwards, also when it failed; a failure
// without an account of its own is shown by its location.
TEST_F(ExtenderTest, PrepareInputSilencesItsTargetAndRestoresIt) {
  UnusualNode &frame = AddUnusualNode("frame", kOtherKey);
  frame.SetInputTarget(true);
  // The target is an UnusualNode because it must be a control object as well, with a LogActions
  // setting that can be lowered and put back.
  AddControlNode(&frame);
  Control().PrepareInput();
  EXPECT_EQ(frame.logActionsWhilePreparing, std::vector<LONG>{0});
  EXPECT_EQ(frame.logActions, 2);

  frame.inputPreparation = E_ACCESSDENIED;
  (void)SetErrorInfo(0, nullptr);
  auto failure = FailureOf([&] { Control().PrepareInput(); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->Message(), OLESTR("An error occurred."));
  EXPECT_NE(failure->Details().find(OLESTR(" 0x80070005 (")), WString::npos);
  EXPECT_EQ(LocationShown(failure->Details()), 2311);
  // The second entry comes from the failing attempt, which was silenced like the first.
  EXPECT_EQ(frame.logActionsWhilePreparing, (std::vector<LONG>{0, 0}));
  EXPECT_EQ(frame.logActions, 2);
}

TEST_F(ExtenderTest, PrepareInputFallsBackToTheTopLevelNodeOfTheControlsWindow) {
  // A node of another type that would answer is skipped.
  Node &decoy = Host().AddNode({"decoy", TestKey(0xC0000010), {}});
  decoy.SetInputTarget(true);
  // Shows the same window as the control, so a search that compared windows alone could stop in
  // this branch and prepare the decoy.
  Node &decoyShown = Host().AddNode({"decoy shown", TestKey(0xC0000011), {}, &decoy});
  decoyShown.SetWindow(kWindow);
  // The expected path leads from this node down to "shown", which has the control's window, and
  // from there up to "frame", the nearest input target.
  Node &topLevel = Host().AddNode({"top level", TestKey(0xC0000012), qx::host::kTopLevelNodeType});
  Node &frame = Host().AddNode({"frame", TestKey(0xC0000013), {}, &topLevel});
  frame.SetInputTarget(true);
  Node &shown = Host().AddNode({"shown", TestKey(0xC0000014), {}, &frame});
  shown.SetWindow(kWindow);
  // Neither the page nor the control is an input target, so climbing from the control finds
  // nothing and the search by window has to take over.
  Node &page = Host().AddNode({"page", TestKey(0xC0000015), {}});
  AddControlNode(&page).SetWindow(kWindow);

  Control().PrepareInput();
  EXPECT_EQ(frame.InputPreparations(), 1);
  EXPECT_EQ(decoy.InputPreparations(), 0);
}

TEST_F(ExtenderTest, PrepareInputWithoutATargetDoesNothing) {
  AddControlNode().SetWindow(kWindow);
  EXPECT_FALSE(FailureOf([&] { Control().PrepareInput(); }));
  // A missing target is tolerated, but the control's own node must still resolve; otherwise the
  // call fails.
  Control().SetNodeKey(kMissingKey);
  EXPECT_TRUE(FailureOf([&] { Control().PrepareInput(); }));
}

TEST_F(ExtenderTest, NodeExtensionIsFoundByName) {
  Node &node = AddControlNode();
  auto listBox = qx::com::MakeObject<ScriptedElement>();
  node.AddNamedExtension(OLESTR("ListBoxExtension"), listBox->AsDispatch());

  ComPtr<IDispatch> found;
  EXPECT_EQ(Control().GetNodeExtension(OLESTR("ListBoxExtension"), found.ReleaseAndGetAddressOf()), S_OK);
  EXPECT_EQ(found.Get(), listBox->AsDispatch());
  // The pointer still held the extension found before. After a failed search it must be null, so
  // that a caller cannot go on with a stale object.
  EXPECT_EQ(Control().GetNodeExtension(OLESTR("Other"), found.ReleaseAndGetAddressOf()), E_FAIL);
  EXPECT_FALSE(found);
  EXPECT_EQ(Control().GetNodeExtension(OLESTR("Other"), nullptr), E_POINTER);
  Control().SetNodeKey(kMissingKey);
  const HRESULT missing =
      Control().GetNodeExtension(OLESTR("ListBoxExtension"), found.ReleaseAndGetAddressOf());
  EXPECT_TRUE(FAILED(missing));
  // HRESULT_CODE keeps the low 16 bits, so this checks the error number and leaves the facility
  // open.
  EXPECT_EQ(HRESULT_CODE(missing), ERROR_INVALID_STATE);
}

TEST_F(ExtenderTest, AnActionThroughDispatchPreparesClicksLogsAndWaits) {
  Node &node = Host().AddNode({"combo",
                               kControlKey,
                               {},
                               nullptr,
                               qx::host::SyntaxStep{OLESTR("comboBox"), {WString(OLESTR("color"))}}});
  auto &control = Host().AddControl(node);
  Host().Options().Set(kDelayOption, Variant::Int(30));
  auto *combo = qx::com::CreateObject<TestComboBox>();
  ComPtr<IqxControlDropDown> dropDown(combo);
  combo->SetNodeKey(kControlKey);
  // Taken just before the call, so the difference below covers the whole action, including the
  // wait at its end.
  const DWORD start = GetTickCount();

  EXPECT_EQ(dropDown->OpenDropDown(), S_OK);

  EXPECT_EQ(control.Clicks().size(), 1u);
  ASSERT_EQ(Host().Log().Entries().size(), 1u);
  EXPECT_EQ(Host().Log().Entries()[0].Text(), OLESTR("The drop-down box was displayed."));
  EXPECT_EQ(Host().Log().Entries()[0].AdditionalText(), OLESTR("Tested object:\r\nhost.comboBox(\"color\")"));
  // Exact equality holds only if the tick count moves by the waits alone; real time passing here
  // would make the check unstable.
  EXPECT_EQ(GetTickCount() - start, 30u);

  node.SetEnabled(false);
  // In this mode the refused action still returns S_OK and the refusal appears as an error entry
  // in the log. The click count stays at one because the enabled check comes before the click.
  dropDown.Query<IqxCtrlBase>()->put_ErrorMode(2);
  EXPECT_EQ(dropDown->OpenDropDown(), S_OK);
  ASSERT_EQ(Host().Log().Entries().size(), 2u);
  EXPECT_EQ(Host().Log().Entries()[1].kind, qx::host::LogEntryKind::kError);
  EXPECT_EQ(Host().Log().Entries()[1].Text(),
            OLESTR("Unable to perform the action because the control is disabled."));
  EXPECT_EQ(control.Clicks().size(), 1u);
}

TEST_F(ExtenderTest, ReadsAndWritesBuildTheSyntaxAndFinishWaitsTheDelay) {
  Host().AddNode({"control", kControlKey, {}, nullptr, qx::host::SyntaxStep{OLESTR("textField"), {}}});
  // Must come before GetFullSyntax, since preparing the read is what builds the syntax asked for
  // below.
  Control().PrepareRead();
  ComPtr<IUnknown> full;
  ASSERT_EQ(Control().GetFullSyntax(full.ReleaseAndGetAddressOf()), S_OK);
  EXPECT_TRUE(full);

  // Set after the read was prepared and just before the measurement, so the 60 can only come from
  // FinishAction.
  Host().Options().Set(kDelayOption, Variant::Int(60));
  const DWORD start = GetTickCount();
  Control().FinishAction();
  EXPECT_EQ(GetTickCount() - start, 60u);
}

}  // namespace
}  // namespace qxOpenAppHook::testing
