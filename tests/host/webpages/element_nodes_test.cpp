// What an element node answers: its window, its place on the screen and
// pictures of it, its enabled state (enabled when the element has none),
// its element as IDispatch and as native object of the browser's type, the
// browser's extension of it, and the process node above it; after an unload
// the nodes answer as a page that went away, and taken down they leave the
// tree.
#include <gmock/gmock.h>

#include "host/webnodes/browser_type.h"
#include "host_windows.h"
#include "qxcom/bstr.h"
#include "qxcom/utf8.h"
#include "qxidentifiers.h"
#include "web_page_test.h"

namespace qx::host::testing {
namespace {

using qx::com::Variant;
using qx::com::WString;

// Adds a capture callback that notes the areas it is asked for and helpers that reach a browser's
// extension of an element by name, as a caller outside the host would.
class ElementNodesTest : public WebPageTest {
 protected:
  void SetUp() override {
    WebPageTest::SetUp();
    // The view sits away from the screen's corner, with different x and y offsets. A place
    // answered in page coordinates, or with the two swapped, then fails the comparison.
    options_.placement.viewOrigin = {100, 50};
  }
  // The callback keeps a pointer to the fixture, so the nodes built with it must not capture once
  // the fixture is gone. It reports success without a picture, because the tests look only at the
  // area.
  webnodes::PageNodesSetup WithCapture() {
    return {.capture = [this](const engine::Rect &area, IqxPicture **picture) {
      captured_.push_back(area);
      *picture = nullptr;
      return S_OK;
    }};
  }
  ComPtr<IDispatch> ExtensionOf(Node &node, const WString &name) {
    ComPtr<IqxNodeExtension> extension;
    VARIANT_BOOL found = VARIANT_FALSE;
    // FindExtension reports an absent extension through its flag, apart from its result code, so
    // both are checked before the extension is used. Either way the helper gives null.
    if (FAILED(ComPtr<IqxNode>(&node).Query<IqxNodeExtensions>()->FindExtension(
            qx::com::Bstr(name.c_str()).Get(), extension.ReleaseAndGetAddressOf(), &found)) ||
        !found)
      return nullptr;
    ComPtr<IDispatch> object;
    extension->GetDispatch(object.ReleaseAndGetAddressOf());
    return object;
  }
  // "CheckPointAccessible" or "MakeVisible" at a point of the element.
  HRESULT AtPoint(IDispatch *extension, const OLECHAR *member, LONG x, LONG y, Variant *answer = nullptr) {
    // The point counts from the element's own top left corner, not from the page's or the
    // screen's.
    return Invoke(extension, member, DISPATCH_METHOD, {Variant::Int(x), Variant::Int(y)}, answer);
  }

  std::vector<engine::Rect> captured_;
};

TEST_F(ElementNodesTest, AnElementNodeAnswersItsWindowPlaceAndEnabledState) {
  Show(WithCapture());
  const struct {
    const OLECHAR *id;
    VARIANT_BOOL enabled;
  } cases[] = {
      {OLESTR("name"), VARIANT_TRUE},
      {OLESTR("off"), VARIANT_FALSE},
      {OLESTR("panel"), VARIANT_TRUE},  // a DIV has no disabled state
  };
  for (const auto &c : cases) {
    Node &node = ElementNode(c.id);
    ComPtr<IqxNodeControl> control = ComPtr<IqxNode>(&node).Query<IqxNodeControl>();
    ASSERT_TRUE(control) << qx::com::ToUtf8(c.id);
    // 7 is neither VARIANT_TRUE (-1) nor VARIANT_FALSE (0), so a call that succeeds without
    // writing its answer is noticed.
    VARIANT_BOOL enabled = 7;
    EXPECT_EQ(S_OK, control->GetEnabled(&enabled));
    EXPECT_EQ(c.enabled, enabled) << qx::com::ToUtf8(c.id);

    // The place is the element's box in the page plus the view's origin, with the size unchanged:
    // a box at left 8, top 20 would answer 108 and 70.
    const engine::Rect box = BoxOf(c.id);
    LONG left = 0, top = 0, width = 0, height = 0;
    control->GetScreenLeft(&left);
    control->GetScreenTop(&top);
    control->GetWidth(&width);
    control->GetHeight(&height);
    EXPECT_EQ((std::vector<LONG>{box.left + 100, box.top + 50, box.Width(), box.Height()}),
              (std::vector<LONG>{left, top, width, height}))
        << "the border box moved to the view's place on the screen";

    HWND window = nullptr;
    ComPtr<IqxNode>(&node).Query<IqxNodeWindow>()->GetWindow(&window);
    EXPECT_EQ(kView, window);
    ComPtr<IDispatch> element = NativeOf(node, qx::contract::kChromeType);
    EXPECT_EQ(WString(c.id), TextOf(element.Get(), OLESTR("id")));
    EXPECT_EQ(TextOf(element.Get(), OLESTR("tagName")),
              TextOf(ComPtr<IqxNode>(&node).Query<IDispatch>().Get(), OLESTR("tagName")))
        << "the node's own IDispatch is its element's";
  }

  // A script disables an element: its node follows.
  ComPtr<IDispatch> name = NativeOf(ElementNode(OLESTR("name")), qx::contract::kChromeType);
  // The property is set on the element's object and then read through the node's control, so the
  // enabled state has to be looked up at the time of the call and not kept from when the node was
  // built.
  ASSERT_EQ(S_OK,
            Invoke(name.Get(), OLESTR("disabled"), DISPATCH_PROPERTYPUT, {Variant::Bool(true)}, nullptr));
  VARIANT_BOOL enabled = VARIANT_TRUE;
  ComPtr<IqxNode>(&ElementNode(OLESTR("name"))).Query<IqxNodeControl>()->GetEnabled(&enabled);
  EXPECT_EQ(VARIANT_FALSE, enabled);

  IqxPicture *picture = nullptr;
  ComPtr<IqxNodeControl> control = ComPtr<IqxNode>(&ElementNode(OLESTR("send"))).Query<IqxNodeControl>();
  EXPECT_EQ(S_OK, control->CaptureElement(&picture));
  // The four numbers are an offset within the element and a size. From the element's left edge the
  // area runs from 2 to 2 + 5 = 7, and from its top from 1 to 1 + 4 = 5.
  EXPECT_EQ(S_OK, control->Capture(2, 1, 5, 4, 0, &picture));
  const engine::Rect send = BoxOf(OLESTR("send"));
  // The areas arrive in the order of the calls and in page coordinates: the view's origin is not
  // added here, unlike in the screen position.
  EXPECT_THAT(captured_, ::testing::ElementsAre(
                             send, engine::Rect{send.left + 2, send.top + 1, send.left + 7, send.top + 5}));
}

TEST_F(ElementNodesTest, TheWindowAndThePageAreNodesAboveTheElementsAndTheProcessNodeAboveThem) {
  Show();
  HWND window = nullptr;
  ComPtr<IqxNode>(&nodes().WindowNode()).Query<IqxNodeWindow>()->GetWindow(&window);
  EXPECT_EQ(kTopLevel, window);
  ComPtr<IUnknown> native;
  ASSERT_EQ(S_OK, ComPtr<IqxNode>(&nodes().PageNode())
                      ->GetExtension(__uuidof(IqxNativeWindowObject), native.ReleaseAndGetAddressOf()));
  // The same variable held the top-level window just before, so finding kView in it proves that
  // this call wrote its answer.
  native.Query<IqxNativeWindowObject>()->GetWindow(&window);
  EXPECT_EQ(kView, window);

  // As the library reads the browser's version: up from the element to the
  // first node that answers the process-node interface.
  ComPtr<IqxNode> current(&ElementNode(OLESTR("send")));
  ComPtr<IqxProcessNode> process;
  // The interface is asked for before the step up, so current still names the node that answered
  // when the loop ends. If none answers, the parent above the root is empty, the loop stops and
  // the assertion below fails.
  while (current && !(process = current.Query<IqxProcessNode>())) {
    ComPtr<IUnknown> parent;
    current->GetParent(parent.ReleaseAndGetAddressOf());
    current = parent.Query<IqxNode>();
  }
  ASSERT_TRUE(process);
  // The search must end at the fixture's process node itself, not at the window or page node it
  // passes on the way.
  EXPECT_EQ(ComPtr<IqxNode>(processNode_), current);
  ComPtr<IqxFileVersion> version;
  ASSERT_EQ(S_OK, process->GetFileVersion(version.ReleaseAndGetAddressOf()));
  LONG major = 0;
  version->GetMajorVersion(&major);
  EXPECT_EQ(32, major);
}

TEST_F(ElementNodesTest, EachBrowserKeepsItsExtensionOfAnElementUnderItsTypesName) {
  const struct {
    engine::Flavour flavour;
    const OLECHAR *name;
    bool answersPlace;  // Presto's OperaObject
  } cases[] = {
      {engine::Flavour::kChrome, OLESTR("{25D42377-9DA1-4AFA-BAA2-E56CA174E77F}"), false},
      {engine::Flavour::kChromiumOpera, OLESTR("{B5284B8B-C248-4863-8E7E-DA3079780D42}"), false},
      {engine::Flavour::kPrestoOpera, OLESTR("{B5284B8B-C248-4863-8E7E-DA3079780D42}"), true},
      {engine::Flavour::kSafari, OLESTR("{EDBCFE79-75D9-4A7D-95AA-4A0E8013E720}"), false},
  };
  for (const auto &c : cases) {
    nodes_.reset();
    options_.flavour = c.flavour;
    Show({.flavour = c.flavour});
    Node &node = ElementNode(OLESTR("colour"));
    ComPtr<IDispatch> extension = ExtensionOf(node, c.name);
    ASSERT_TRUE(extension) << qx::com::ToUtf8(c.name);
    EXPECT_EQ(extension, ExtensionOf(node, webnodes::ExtensionNameOf(c.flavour)));
    EXPECT_TRUE(NativeOf(node, webnodes::OpenAppTypeOf(c.flavour))) << "the element under the browser's type";

    const engine::Rect box = BoxOf(OLESTR("colour"));
    // Presto checks a point of the window that shows the page.
    const LONG x = c.answersPlace ? box.left : 0, y = c.answersPlace ? box.top : 0;
    Variant answer;
    ASSERT_EQ(S_OK, AtPoint(extension.Get(), OLESTR("CheckPointAccessible"), x + 1, y + 1, &answer));
    EXPECT_EQ(VARIANT_TRUE, answer.boolVal);
    ASSERT_EQ(S_OK,
              AtPoint(extension.Get(), OLESTR("CheckPointAccessible"), x + box.Width() + 3, y + 1, &answer));
    EXPECT_EQ(VARIANT_FALSE, answer.boolVal) << "past the element's right edge";
    EXPECT_EQ(S_OK, AtPoint(extension.Get(), OLESTR("MakeVisible"), box.Width() / 2, box.Height() / 2));

    Variant left;
    const HRESULT read = Invoke(extension.Get(), OLESTR("ScreenLeft"), DISPATCH_PROPERTYGET, {}, &left);
    if (!c.answersPlace) {
      EXPECT_EQ(DISP_E_UNKNOWNNAME, read);
      continue;
    }
    ASSERT_EQ(S_OK, read);
    std::vector<LONG> place{left.lVal};
    for (const OLECHAR *member : {OLESTR("ScreenTop"), OLESTR("Width"), OLESTR("Height")}) {
      Variant value;
      Invoke(extension.Get(), member, DISPATCH_PROPERTYGET, {}, &value);
      place.push_back(value.lVal);
    }
    EXPECT_EQ((std::vector<LONG>{box.left + 100, box.top + 50, box.Width(), box.Height()}), place);
  }
}

TEST_F(ElementNodesTest, APointOfTheElementOutsideTheViewIsNotAccessibleAndCannotBeMadeVisible) {
  // The height has to be set before Show, which builds the page from these options.
  options_.placement.viewHeight = 20;
  Show();
  const engine::Rect box = BoxOf(OLESTR("send"));
  // The test means something only if the button reaches past the view, so a change to the page or
  // its layout stops it here and does not let it pass for the wrong reason.
  ASSERT_GT(box.bottom, 20) << "the page must reach below the view";
  ComPtr<IDispatch> extension =
      ExtensionOf(ElementNode(OLESTR("send")), webnodes::ExtensionNameOf(engine::Flavour::kChrome));
  Variant answer;
  // The point lies in the element's last row, at box.bottom - 1 in the page. As bottom is over 20,
  // that is row 20 or lower, while the view shows rows 0 to 19.
  ASSERT_EQ(S_OK, AtPoint(extension.Get(), OLESTR("CheckPointAccessible"), 1, box.Height() - 1, &answer));
  EXPECT_EQ(VARIANT_FALSE, answer.boolVal);
  EXPECT_TRUE(FAILED(AtPoint(extension.Get(), OLESTR("MakeVisible"), 1, box.Height() - 1)))
      << "the page does not scroll, and the call says so";
}

TEST_F(ElementNodesTest, AfterAnUnloadTheNodesStayAndAnswerAsAPageThatWentAway) {
  Show();
  Node &send = ElementNode(OLESTR("send"));
  // The extension is fetched while the page is still loaded, so the last check concerns an object
  // that a caller kept across the unload.
  ComPtr<IDispatch> extension = ExtensionOf(send, webnodes::ExtensionNameOf(engine::Flavour::kChrome));
  ClickOn(OLESTR("leave"));
  ASSERT_TRUE(page().Unloaded());
  GUID key{};
  ComPtr<IqxNode>(&send)->GetKey(&key);
  // An unload does not take nodes out of the tree: the key still finds the same node, and only the
  // calls that need the page fail.
  EXPECT_EQ(&send, host().Tree().FindNode(key));
  Variant answer;
  EXPECT_EQ(RPC_E_DISCONNECTED, Invoke(ComPtr<IqxNode>(&send).Query<IDispatch>().Get(), OLESTR("tagName"),
                                       DISPATCH_PROPERTYGET, {}, &answer));
  EXPECT_EQ(RPC_E_DISCONNECTED, AtPoint(extension.Get(), OLESTR("CheckPointAccessible"), 1, 1, &answer));
}

TEST_F(ElementNodesTest, NodesTakenDownLeaveTheTreeAndAnotherPagesNodesHaveOtherKeys) {
  Show();
  GUID key{};
  ComPtr<IqxNode>(&ElementNode(OLESTR("send")))->GetKey(&key);
  ComPtr<IDispatch> extension =
      ExtensionOf(ElementNode(OLESTR("send")), webnodes::ExtensionNameOf(engine::Flavour::kChrome));
  // The key, the extension and the element's id are all read before the nodes are taken down,
  // since afterwards there is no node left to ask.
  const engine::ElementId send = IdOf(OLESTR("send"));
  // Destroying the page's nodes removes them from the tree, in contrast to an unload, which leaves
  // them there.
  nodes_.reset();
  EXPECT_EQ(nullptr, host().Tree().FindNode(key));
  Variant answer;
  EXPECT_EQ(RPC_E_DISCONNECTED, AtPoint(extension.Get(), OLESTR("CheckPointAccessible"), 1, 1, &answer))
      << "an extension held past its nodes finds no page";

  Show();
  GUID again{};
  // The same element id is looked up among the new nodes, yet its node has another key. A key kept
  // from the earlier page therefore cannot reach a node of the later one.
  ComPtr<IqxNode>(nodes().ElementNode(send))->GetKey(&again);
  EXPECT_NE(key, again);
}

}  // namespace
}  // namespace qx::host::testing
