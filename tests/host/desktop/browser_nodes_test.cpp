// A browser's pages in the object tree: the nodes of each page loaded, below
// the browser's process node with its version, and element pictures the
// same as the screen shows.
#include "host/browsers/browser_nodes.h"

#include "desktop_test.h"
#include "host_tree.h"

namespace qx::host::desktop::testing {
namespace {

// Each test opens a browser first and then fills nodes_, because BrowserNodes is built on an
// existing browser.
class BrowserNodesTest : public DesktopTest {
 protected:
  void TearDown() override {
    // The nodes were built on the host and the browser, so they go before the base class takes
    // those down.
    nodes_.reset();
    DesktopTest::TearDown();
  }
  // Finds an element's number by looking for its document object among the entries of the current
  // page. An id that isn't on the page gives kNoElement.
  qx::host::engine::ElementId IdOf(const WString &id) {
    const ComPtr<IDispatch> wanted = Element(id);
    for (const auto &entry : browser().CurrentPage()->Elements())
      if (entry.object == wanted) return entry.id;
    return qx::host::engine::kNoElement;
  }
  // Looks the node up afresh on the page now loaded, so the same id gives a different control
  // after a Load. An element without a node gives null.
  ComPtr<IqxNodeControl> ControlOf(const WString &id) {
    Node *node = nodes_->Nodes()->ElementNode(IdOf(id));
    return node ? ComPtr<IqxNode>(node).Query<IqxNodeControl>() : nullptr;
  }
  std::optional<qx::host::browsers::BrowserNodes> nodes_;
};

TEST_F(BrowserNodesTest, EachPageLoadedBecomesNodesBelowTheProcessNodeWithItsVersion) {
  Open(BrowserKind::kChrome);
  nodes_.emplace(host(), browser(), webnodes::PluginSource{});
  ASSERT_TRUE(nodes_->Nodes());
  // Held across the Load on purpose: while the old control is alive, its address can't be reused,
  // so the comparison of pointers below proves there are two objects.
  const ComPtr<IqxNodeControl> before = ControlOf(OLESTR("gift"));
  ASSERT_TRUE(before);

  browser().Load(std::string(QX_DESKTOP_PAGES) + "/garden.html");
  const ComPtr<IqxNodeControl> after = ControlOf(OLESTR("gift"));
  ASSERT_TRUE(after);
  EXPECT_NE(before, after) << "the new page's own nodes";
  LONG left = 0;
  EXPECT_EQ(S_OK, after->GetScreenLeft(&left));
  // The new node must also report a place on the screen, the same one the page's own bounding box
  // leads to.
  EXPECT_EQ(ScreenBox(OLESTR("gift")).left, left);

  ComPtr<IqxProcessNode> process = ComPtr<IqxNode>(&nodes_->ProcessNode()).Query<IqxProcessNode>();
  ASSERT_TRUE(process);
  ComPtr<IqxFileVersion> version;
  ASSERT_EQ(S_OK, process->GetFileVersion(version.ReleaseAndGetAddressOf()));
  LONG major = 0;
  version->GetMajorVersion(&major);
  EXPECT_EQ(browser().MajorVersion(), major);
}

TEST_F(BrowserNodesTest, AnElementsPictureIsWhatTheScreenShowsThere) {
  Open(BrowserKind::kChrome);
  nodes_.emplace(host(), browser(), webnodes::PluginSource{});
  ComPtr<IqxPicture> picture;
  ASSERT_EQ(S_OK, ControlOf(OLESTR("tools"))->Capture(0, 0, -1, -1, 0, picture.ReleaseAndGetAddressOf()));
  const RECT box = ScreenBox(OLESTR("tools"));
  // Taken after the element's capture with nothing changed in between, so both pictures show the
  // same state.
  const qx::host::render::Picture screen = browsers_->Desktop().ScreenPicture();
  ComPtr<IqxPictureSize> size;
  ASSERT_EQ(S_OK, picture->GetSize(size.ReleaseAndGetAddressOf()));
  // An assertion rather than an expectation, because the loop below relies on picture and box
  // lining up.
  ASSERT_EQ(box.right - box.left, size->GetWidth());
  // Picture pixels count from the element's corner, screen pixels from the screen's: with the box
  // at left 200, picture column 3 is compared with screen column 203. The first difference ends
  // the test instead of reporting every pixel.
  for (LONG y = 0; y < size->GetHeight(); ++y)
    for (LONG x = 0; x < size->GetWidth(); ++x)
      ASSERT_EQ(screen.At(box.left + x, box.top + y), picture->GetPixel(x, y)) << x << ", " << y;
}

// The library clicks an element through the control object under the
// node's primary control extension; the click reaches the page through the
// desktop, at the element's place in the view.
TEST_F(BrowserNodesTest, AnElementsControlObjectClicksItThroughTheDesktop) {
  Open(BrowserKind::kChrome, "../../../../examples/shop.html");
  // The input service is passed along here, unlike in the tests above, because this test clicks.
  nodes_.emplace(host(), browser(), webnodes::PluginSource{}, &browsers_->Input());
  Node *node = nodes_->Nodes()->ElementNode(IdOf(OLESTR("gift")));
  ASSERT_TRUE(node);
  ComPtr<IUnknown> control;
  ASSERT_EQ(S_OK, node->GetExtension(kPrimaryControlExtension, control.ReleaseAndGetAddressOf()));
  ComPtr<IqxMouseActions> mouse = control.Query<IqxMouseActions>();
  ASSERT_TRUE(mouse);
  ASSERT_EQ(S_OK, mouse->Click(-1, -1, 0));
  // Lets the simulated time pass in which the click reaches the page, before the checkbox is read.
  Settle();
  EXPECT_EQ(VARIANT_TRUE, Get(Element(OLESTR("gift")).Get(), OLESTR("checked")).boolVal);

  browser().Load(std::string(QX_DESKTOP_PAGES) + "/garden.html");
  // The control object outlives its page. It must answer that it is disconnected, and not click
  // the element with the same id on the new page.
  EXPECT_EQ(RPC_E_DISCONNECTED, mouse->Click(-1, -1, 0)) << "the page it clicked went away";
}

}  // namespace
}  // namespace qx::host::desktop::testing
