// Showing a page runs what the real host runs: every initialised plug-in is
// asked for its node builders, and every builder is offered every element
// node, and the dialog node when the page opens a dialog; what the builders
// attach reads back highest priority first.
#include <gmock/gmock.h>

#include "test_plugins.h"
#include "web_page_test.h"

namespace qx::host::testing {
namespace {

using qx::com::WString;

class NodeBuildingTest : public WebPageTest {
 protected:
  // Three plug-ins: one without a factory, one without builders of its own
  // (E_NOTIMPL for each), one whose second builder is a test builder.
  webnodes::PageNodesSetup WithPlugins() {
    plugins_ = {
        qx::com::MakeObject<TestPlugin>(TestPluginSetup{.hasFactory = false}),
        qx::com::MakeObject<TestPlugin>(TestPluginSetup{.builders = {E_NOTIMPL, E_NOTIMPL}}),
        qx::com::MakeObject<TestPlugin>(
            TestPluginSetup{.builders = {E_NOTIMPL, S_OK}, .type = qx::contract::kChromeType}),
    };
    return {.plugins = [this] {
      ++asked_;
      webnodes::Plugins plugins;
      for (auto &plugin : plugins_) plugins.push_back(plugin.Query<IrzBasePlugin>());
      return plugins;
    }};
  }
  void TearDown() override {
    nodes_.reset();
    plugins_.clear();
    WebPageTest::TearDown();
  }

  TestPlugin &Building() { return *plugins_[2].Get(); }

  std::vector<ComPtr<TestPlugin>> plugins_;
  int asked_ = 0;
};

GUID KeyOf(Node &node) {
  GUID key{};
  ComPtr<IqxNode>(&node)->GetKey(&key);
  return key;
}

TEST_F(NodeBuildingTest, EveryElementNodeIsOfferedToTheBuildersOfEveryInitialisedPlugIn) {
  Show(WithPlugins());
  EXPECT_EQ(1, asked_) << "the plug-ins are asked once per build";
  EXPECT_EQ((std::vector<LONG>{0, 1}), plugins_[1]->Asked()) << "E_NOTIMPL answers are tolerated";
  EXPECT_EQ((std::vector<LONG>{0, 1}), Building().Asked());

  // Offered in the page's order, each element once, with its native object
  // under the builder's type.
  std::vector<GUID> expected;
  std::vector<WString> tags;
  for (const auto &entry : page().Elements()) {
    expected.push_back(KeyOf(*nodes().ElementNode(entry.id)));
    tags.push_back(TextOf(entry.object.Get(), OLESTR("tagName")));
  }
  std::vector<GUID> offered;
  std::vector<WString> offeredTags;
  for (const auto &node : Building().Log().offered) {
    EXPECT_EQ(webnodes::kElementNodeType, node.type);
    offered.push_back(node.key);
    offeredTags.push_back(node.what);
  }
  EXPECT_EQ(expected, offered);
  EXPECT_EQ(tags, offeredTags);
  EXPECT_THAT(offeredTags, ::testing::Contains(WString(OLESTR("BUTTON"))));
}

TEST_F(NodeBuildingTest, AttachmentsReadBackHighestPriorityFirstAndTheHighestIsTheTestObject) {
  Show(WithPlugins());
  for (const WString id : {OLESTR("panel"), OLESTR("name"), OLESTR("send")}) {
    Node &node = ElementNode(id);
    std::vector<WString> order;
    for (const auto &attachment : node.Attachments()) order.push_back(attachment.objectType);
    EXPECT_EQ((std::vector<WString>{PriorityName(3000), PriorityName(300), PriorityName(100)}), order)
        << "attached as 100, 3000, 300";
    ASSERT_FALSE(node.Attachments().empty());
    EXPECT_EQ(node.Attachments().front().object, node.TestObject());
  }
}

TEST_F(NodeBuildingTest, ADialogNodeIsOfferedWhenThePageOpensADialogAndGoesWhenItCloses) {
  Show(WithPlugins());
  const size_t elements = Building().Log().offered.size();
  ClickOn(OLESTR("ask"));
  ASSERT_TRUE(page().Dialog());
  Node *dialog = nodes().DialogNode();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(2, asked_) << "asked again for the dialog";
  ASSERT_EQ(elements + 1, Building().Log().offered.size()) << "only the dialog node is offered";
  const OfferedNode &offered = Building().Log().offered.back();
  EXPECT_EQ(KeyOf(*dialog), offered.key);
  EXPECT_EQ(webnodes::kDialogNodeType, offered.type);
  EXPECT_EQ(WString(OLESTR("Prompt")), offered.what);
  EXPECT_EQ(PriorityName(3000), dialog->Attachments().front().objectType);

  const GUID key = KeyOf(*dialog);
  page().CloseDialog(true);
  EXPECT_FALSE(nodes().DialogNode());
  EXPECT_EQ(nullptr, host().Tree().FindNode(key));
}

}  // namespace
}  // namespace qx::host::testing
