// The shop in Presto and in Chromium-based Opera, its nodes offered to all
// three builders of the Opera plug-in: each select gets one test object, of
// its own engine's builder, which the window it looks for as its pop-up
// tells (Presto's native list window, or Chromium's render widget).
#include <qxwin/clock.h>

#include "host/browsers/browser_nodes.h"
#include "host/browsers/browsers.h"
#include "host/engine/builtin/builtin_engine.h"
#include "host/webnodes/dispatch_read.h"
#include "host_test.h"
#include "plugins/opera/opera_open_app_plugin.h"
#include "qxcombobox.h"

namespace qx::host::testing {
namespace {

using browsers::BrowserKind;

class OperaPagesTest : public HostTest {
 protected:
  void SetUp() override {
    qx::platform::UseVirtualClock();
    browsers_.emplace(host(), engine_);
    ASSERT_EQ(S_OK, qxOpenApps::CqxOperaOpenAppPlugin::Create(plugin_.ReleaseAndGetAddressOf()));
    ASSERT_EQ(S_OK, plugin_->Initialize(host().Root()));
  }
  void TearDown() override {
    nodes_.reset();
    host().ReleaseLibraryObjects();
    EXPECT_EQ(S_OK, plugin_->Finalize());
    plugin_.Reset();
    browsers_.reset();
    qx::platform::UseRealClock();
    HostTest::TearDown();
  }

  // The shop in a new browser of the kind, its nodes built by the plug-in.
  void Show(BrowserKind kind) {
    nodes_.reset();
    browsers::BrowserSetup setup;
    setup.kind = kind;
    browsers::Browser &browser = browsers_->Open(setup);
    browser.Load(std::string(QX_EXAMPLES) + "/shop.html");
    nodes_.emplace(
        host(), browser, [this] { return webnodes::Plugins{plugin_}; }, &browsers_->Input());
    page_ = browser.CurrentPage();
  }
  Node &ElementNode(const qx::com::WString &id) {
    for (const auto &entry : page_->Elements())
      if (webnodes::ReadText(entry.object.Get(), OLESTR("id")) == id)
        return *nodes_->Nodes()->ElementNode(entry.id);
    throw std::runtime_error("no such element");
  }
  // The class of the window the combo box's test object looks for as its
  // pop-up; empty when it looks for none by class.
  std::string PopupClassLookedFor(Node &combo) {
    host().Calls().Clear();
    ComPtr<IqxControlDropDown> dropDown = combo.Attachments().at(0).object.Query<IqxControlDropDown>();
    VARIANT_BOOL open = VARIANT_TRUE;
    EXPECT_EQ(S_OK, dropDown->get_wIsDropDownOpen(&open));
    EXPECT_EQ(VARIANT_FALSE, open);
    for (const RecordedCall &call : host().Calls().CallsTo("Windows"))
      if (call.slot == 32) return call.arguments;
    return {};
  }

  engine::builtin::BuiltinEngine engine_;
  std::optional<browsers::Browsers> browsers_;
  ComPtr<IrzBasePlugin> plugin_;
  std::optional<browsers::BrowserNodes> nodes_;
  engine::Page *page_ = nullptr;
};

TEST_F(OperaPagesTest, EachEnginesSelectsGetOneTestObjectFromTheirOwnBuilder) {
  const struct {
    BrowserKind kind;
    std::string lookup;
  } cases[] = {
      {BrowserKind::kPrestoOpera, "\"OperaWindowClass\", \"\""},
      {BrowserKind::kChromiumOpera, "\"Chrome_RenderWidgetHostHWND\", \"\""},
  };
  for (const auto &c : cases) {
    Show(c.kind);
    SCOPED_TRACE(c.lookup);
    ASSERT_EQ(1u, ElementNode(OLESTR("tea")).Attachments().size());
    ASSERT_EQ(1u, ElementNode(OLESTR("extras")).Attachments().size());
    EXPECT_EQ(OLESTR("WebControlListBox"), ElementNode(OLESTR("extras")).Attachments()[0].objectType);
    EXPECT_EQ(c.lookup, PopupClassLookedFor(ElementNode(OLESTR("tea"))));
  }
}

}  // namespace
}  // namespace qx::host::testing
