/*
 * Checks how a syntax item builds its full and own syntax forms from the node whose key it holds.
 * The fixture puts a browser, a page and a button into the host's tree and gives the item the
 * button's key. Tests change the node, the key or the playing state, call EnsureSyntax, and
 * compare the forms as text rendered by the host. Changes on the node reach the item only through
 * a later EnsureSyntax, so the order of these calls is what most tests are about.
 */
#include <gtest/gtest.h>

#include "framework/syntax/sys_node_syntax_item.h"
#include "qxtest/host_fixture.h"
#include "qxcom/bstr.h"

namespace qxOpenAppHook::testing {
namespace {

using qx::com::ComPtr;
using qx::com::WString;
using qx::host::NodeSetup;
using qx::host::SyntaxStep;

constexpr GUID kButtonKey = TestKey(0xB0000001);
constexpr GUID kPageKey = TestKey(0xB0000002);
constexpr GUID kBrowserKey = TestKey(0xB0000003);
// No node is added under this key, so looking it up finds nothing.
constexpr GUID kMissingKey = TestKey(0xDEAD0002);

// Counts node lookups, which tells a test whether EnsureSyntax got as far as asking for the node
// or returned before that.
class NodeItem : public CqxSysNodeSyntaxItem {
 public:
  // A test may have the node lookup run EnsureSyntax again.
  ComPtr<IUnknown> GetNodeObject() override {
    ++nodeLookups;
    // The nested call comes while the outer EnsureSyntax is still waiting for its node. Without a
    // guard there, each lookup would start another and the recursion would not end.
    if (reenter) EnsureSyntax();
    return CqxSysNodeSyntaxItem::GetNodeObject();
  }
  int nodeLookups = 0;
  bool reenter = false;
};

class SyntaxTest : public HostFixture {
 protected:
  // Nodes are added from the top down because each setup takes the address of its parent. The
  // button gets two steps: "button" ends the full path, while "pageButton" is its own form.
  void SetUp() override {
    HostFixture::SetUp();
    auto &browser = Host().AddNode(
        {"browser", kBrowserKey, {}, nullptr, SyntaxStep{OLESTR("browser"), {WString(OLESTR("chrome"))}}});
    auto &page = Host().AddNode({"page", kPageKey, {}, &browser, SyntaxStep{OLESTR("page"), {LONG{1}}}});
    button_ = &Host().AddNode({"button",
                               kButtonKey,
                               {},
                               &page,
                               SyntaxStep{OLESTR("button"), {WString(OLESTR("OK"))}},
                               SyntaxStep{OLESTR("pageButton"), {WString(OLESTR("OK"))}}});
    item_ = qx::com::CreateObject<NodeItem>();
    // This reference keeps the item alive. item_ is a plain pointer for reaching the test members
    // and is valid only as long as object_ holds on.
    object_ = ComPtr<IqxControlSyntax>(item_);
    item_->SetNodeKey(kButtonKey);
  }
  void TearDown() override {
    // The item is let go while the host still exists, before the base class takes the host down.
    object_.Reset();
    HostFixture::TearDown();
  }

  // The forms as the host renders them; "<none>" for an empty form.
  WString Rendered(HRESULT (STDMETHODCALLTYPE IqxControlSyntax::*form)(IUnknown **)) {
    ComPtr<IUnknown> syntax;
    EXPECT_EQ((object_.Get()->*form)(syntax.ReleaseAndGetAddressOf()), S_OK);
    ComPtr<IqxSyntaxObject> object = syntax.Query<IqxSyntaxObject>();
    // An empty form is no failure: the getter returns S_OK and leaves the pointer null, which is
    // why the result is checked separately from the HRESULT.
    if (!object) return OLESTR("<none>");
    qx::com::Bstr text;
    EXPECT_EQ(Host().Syntax().RenderText(GUID_NULL, object.Get(), text.Out()), S_OK);
    return text.Str();
  }
  WString Full() { return Rendered(&IqxControlSyntax::GetFullSyntax); }
  WString Own() { return Rendered(&IqxControlSyntax::GetOwnSyntax); }

  // Replaces a syntax step on the button node, passed as a dispatch variant. The item is not told,
  // so its forms stay as they are until EnsureSyntax runs again.
  void SetNodeSyntax(const GUID &property, SyntaxStep step) {
    ComPtr<IqxSyntaxElement> element(Host().Syntax().MakeElement(std::move(step)).Get());
    ComPtr<IDispatch> dispatch = element.Query<IDispatch>();
    button_->SetProperty(property, qx::com::Variant::Dispatch(dispatch.Get()));
  }

  qx::host::Node *button_ = nullptr;
  NodeItem *item_ = nullptr;
  ComPtr<IqxControlSyntax> object_;
};

TEST_F(SyntaxTest, UnbuiltSyntaxIsEmptyAndANullOutArgumentIsRefused) {
  EXPECT_EQ(object_->GetFullSyntax(nullptr), E_POINTER);
  EXPECT_EQ(object_->GetOwnSyntax(nullptr), E_POINTER);
  EXPECT_EQ(Full(), OLESTR("<none>"));
  EXPECT_EQ(Own(), OLESTR("<none>"));
}

TEST_F(SyntaxTest, EnsureSyntaxBuildsThePathFromTheNodeUpThroughItsAncestors) {
  item_->EnsureSyntax();
  EXPECT_EQ(Full(), OLESTR("host.browser(\"chrome\").page(1).button(\"OK\")"));
  EXPECT_EQ(Own(), OLESTR("pageButton(\"OK\")"));
}

TEST_F(SyntaxTest, OwnSyntaxIsRebuiltEachTimeTheFullOneOnlyWhileEmpty) {
  item_->EnsureSyntax();
  SetNodeSyntax(qx::host::kOwnSyntaxProperty, {OLESTR("pageButton"), {WString(OLESTR("Cancel"))}});
  // The node now says "Cancel" in both properties. Only the own form follows, since the full one
  // was already built and is kept with "OK".
  SetNodeSyntax(qx::host::kSyntaxElementProperty, {OLESTR("button"), {WString(OLESTR("Cancel"))}});
  item_->EnsureSyntax();
  EXPECT_EQ(Own(), OLESTR("pageButton(\"Cancel\")"));
  EXPECT_EQ(Full(), OLESTR("host.browser(\"chrome\").page(1).button(\"OK\")"));

  // An empty property makes the rebuilt own form empty; the earlier text is not kept as a
  // fallback.
  button_->SetProperty(qx::host::kOwnSyntaxProperty, qx::com::Variant());
  item_->EnsureSyntax();
  EXPECT_EQ(Own(), OLESTR("<none>"));
}

TEST_F(SyntaxTest, NothingIsBuiltWhileTheHostIsNotPlaying) {
  Host().Playback().SetPlaying(false);
  item_->EnsureSyntax();
  EXPECT_EQ(Full(), OLESTR("<none>"));
  // Zero lookups show that the playing state is checked before the node is asked for.
  EXPECT_EQ(item_->nodeLookups, 0);

  Host().Playback().SetPlaying(true);
  item_->EnsureSyntax();
  Host().Playback().SetPlaying(false);
  // With the property emptied, a rebuild would clear the own form. That the old text survives
  // proves the last EnsureSyntax did nothing.
  button_->SetProperty(qx::host::kOwnSyntaxProperty, qx::com::Variant());
  item_->EnsureSyntax();
  EXPECT_EQ(Own(), OLESTR("pageButton(\"OK\")")) << "left as it was";
}

TEST_F(SyntaxTest, ZeroKeyClearsBothFormsEvenWhenNotPlaying) {
  item_->EnsureSyntax();
  Host().Playback().SetPlaying(false);
  // Clearing does not wait for playback as building does: with the null key both forms go, though
  // the host is not playing.
  item_->SetNodeKey(GUID_NULL);
  item_->EnsureSyntax();
  EXPECT_EQ(Full(), OLESTR("<none>"));
  EXPECT_EQ(Own(), OLESTR("<none>"));
}

TEST_F(SyntaxTest, ReentryReturnsAtOnce) {
  item_->reenter = true;
  item_->EnsureSyntax();
  EXPECT_EQ(item_->nodeLookups, 1);
  EXPECT_EQ(Full(), OLESTR("host.browser(\"chrome\").page(1).button(\"OK\")"));
  // A second call from outside must look the node up again, which raises the count from 1 to 2. A
  // guard left set would keep it at 1.
  item_->EnsureSyntax();
  EXPECT_EQ(item_->nodeLookups, 2) << "the guard is cleared on the way out";
}

TEST_F(SyntaxTest, MissingNodeOrTreeLeavesTheFormsEmpty) {
  item_->SetNodeKey(kMissingKey);
  item_->EnsureSyntax();
  EXPECT_EQ(Full(), OLESTR("<none>"));
  item_->SetNodeKey(kButtonKey);
  Host().RemoveService(__uuidof(IqxObjectTree));
  // The tree may have been cached by the lookups before, so removing the service alone might not
  // make the next lookup fail.
  Cache().Clear();
  EXPECT_FALSE(item_->GetNodeObject());
  item_->EnsureSyntax();
  EXPECT_EQ(Own(), OLESTR("<none>"));
}

TEST_F(SyntaxTest, ErrorModeAndLogActionsStartAtOneAndTakeAnyValue) {
  ComPtr<IqxCtrlBase> control = object_.Query<IqxCtrlBase>();
  LONG mode = 0, logActions = 0;
  EXPECT_EQ(control->get_ErrorMode(&mode), S_OK);
  EXPECT_EQ(control->get_LogActions(&logActions), S_OK);
  EXPECT_EQ(mode, 1);
  EXPECT_EQ(logActions, 1);
  // Neither setter checks a range: 7 and -2 are accepted and read back unchanged.
  EXPECT_EQ(control->put_ErrorMode(7), S_OK);
  EXPECT_EQ(control->put_LogActions(-2), S_OK);
  control->get_ErrorMode(&mode);
  control->get_LogActions(&logActions);
  EXPECT_EQ(mode, 7);
  EXPECT_EQ(logActions, -2);
  EXPECT_EQ(control->get_ErrorMode(nullptr), E_POINTER);
}

}  // namespace
}  // namespace qxOpenAppHook::testing
