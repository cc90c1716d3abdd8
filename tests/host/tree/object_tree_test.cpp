// The object tree: the root, nodes by key, parents, children, properties,
// native objects, extensions and attachments.
#include <gmock/gmock.h>

#include "fake_element.h"
#include "host_test.h"
#include "qxbuttons.h"
#include "qxcom/bstr.h"

namespace qx::host::testing {
namespace {

using qx::com::Bstr;
using qx::com::Variant;

// The three keys differ in their last byte only, so a lookup that compared less than the whole
// GUID would mix them up.
constexpr GUID kPageKey = {0x1, 0x2, 0x3, {0, 0, 0, 0, 0, 0, 0, 1}};
constexpr GUID kButtonKey = {0x1, 0x2, 0x3, {0, 0, 0, 0, 0, 0, 0, 2}};
constexpr GUID kOtherKey = {0x1, 0x2, 0x3, {0, 0, 0, 0, 0, 0, 0, 3}};
constexpr GUID kChromeType = {0x25D42377, 0x9DA1, 0x4AFA, {0xBA, 0xA2, 0xE5, 0x6C, 0xA1, 0x74, 0xE7, 0x7F}};
constexpr GUID kButtonType = {0x7, 0x7, 0x7, {0, 0, 0, 0, 0, 0, 0, 7}};

// Builds the same small tree for each test: the root holds "page" and "other", and "page" holds
// "button". Tests reach it in two ways, through the COM interfaces a library would call and
// through the Node pointers, which let them set up and inspect the host's side.
class ObjectTreeTest : public HostTest {
 protected:
  void SetUp() override {
    // The page comes first because the button names it as parent. A node added without a parent
    // goes directly below the root.
    page_ = &host().AddNode({.name = "page", .key = kPageKey, .type = kTopLevelNodeType});
    button_ = &host().AddNode({.name = "button", .key = kButtonKey, .type = kButtonType, .parent = page_});
    host().AddNode({.name = "other", .key = kOtherKey});
    tree_ = Service<IqxObjectTree>();
  }
  void TearDown() override {
    // Let go before the base class tears down; as a member it would otherwise hold on to the
    // service until the fixture is destroyed.
    tree_.Reset();
    HostTest::TearDown();
  }

  // A failed lookup is recorded but does not stop the test, and the pointer that comes back is
  // then empty.
  ComPtr<IqxNode> NodeOf(const GUID &key) {
    ComPtr<IUnknown> node;
    EXPECT_EQ(S_OK, tree_->GetNodeByKey(key, node.ReleaseAndGetAddressOf()));
    return node.Query<IqxNode>();
  }

  Node *page_ = nullptr;
  Node *button_ = nullptr;
  ComPtr<IqxObjectTree> tree_;
};

TEST_F(ObjectTreeTest, NodesAreFoundByKeyAndWalkUpToTheRoot) {
  ComPtr<IqxNode> node = NodeOf(kButtonKey);
  ASSERT_TRUE(node);
  GUID key{}, type{};
  EXPECT_EQ(S_OK, node->GetKey(&key));
  EXPECT_EQ(kButtonKey, key);
  EXPECT_EQ(S_OK, node->GetNodeType(&type));
  EXPECT_EQ(kButtonType, type);

  std::vector<GUID> path;
  // Climbs one parent at a time. The root answers S_FALSE and no parent, which leaves `step` empty
  // and ends the loop.
  for (ComPtr<IqxNode> step = node; step;) {
    GUID stepKey{};
    step->GetKey(&stepKey);
    path.push_back(stepKey);
    ComPtr<IUnknown> parent;
    const HRESULT hr = step->GetParent(parent.ReleaseAndGetAddressOf());
    EXPECT_EQ(parent ? S_OK : S_FALSE, hr);
    step = parent.Query<IqxNode>();
  }
  EXPECT_THAT(path, ::testing::ElementsAre(kButtonKey, kPageKey, kRootNodeKey));

  ComPtr<IUnknown> root;
  EXPECT_EQ(S_OK, tree_->GetRoot(root.ReleaseAndGetAddressOf()));
  // COM promises one address per object only for IUnknown, so both sides are compared as that. The
  // cast goes by way of IqxNode to name one base.
  EXPECT_EQ(static_cast<IUnknown *>(static_cast<IqxNode *>(&host().Tree().Root())),
            root.Query<IUnknown>().Get());
}

TEST_F(ObjectTreeTest, KeysThatNameNoNodeAreNotFound) {
  // The zero key and a key no node has fail alike, and the out pointer stays empty.
  for (const GUID &key : {GUID_NULL, GUID{0x9, 0x9, 0x9, {}}}) {
    ComPtr<IUnknown> node;
    EXPECT_EQ(E_INVALIDARG, tree_->GetNodeByKey(key, node.ReleaseAndGetAddressOf()));
    EXPECT_FALSE(node);
  }
  // A fixture node with the zero key still is not found by it.
  host().AddNode({.name = "unkeyed"});
  ComPtr<IUnknown> node;
  EXPECT_EQ(E_INVALIDARG, tree_->GetNodeByKey(GUID_NULL, node.ReleaseAndGetAddressOf()));
}

TEST_F(ObjectTreeTest, ChildrenAreEnumeratedInOrderUntilNoneIsLeft) {
  ComPtr<IUnknown> rootObject;
  tree_->GetRoot(rootObject.ReleaseAndGetAddressOf());
  ComPtr<IqxNodeEnumerator> children;
  ASSERT_EQ(S_OK, rootObject.Query<IqxNode>()->GetChildren(children.ReleaseAndGetAddressOf()));
  std::vector<GUID> keys;
  LONG more = 0;
  // S_FALSE counts as success too, so `more` is tested as well as the result.
  while (SUCCEEDED(children->HasMore(&more)) && more) {
    ComPtr<IUnknown> child;
    ASSERT_EQ(S_OK, children->Next(child.ReleaseAndGetAddressOf()));
    GUID key{};
    child.Query<IqxNode>()->GetKey(&key);
    keys.push_back(key);
  }
  // Only direct children appear, in the order they were added; the button, a child of the page,
  // does not.
  EXPECT_THAT(keys, ::testing::ElementsAre(kPageKey, kOtherKey));
  ComPtr<IUnknown> past;
  // Running past the end is no error code, so a caller has to look at the pointer or test for
  // S_FALSE.
  EXPECT_EQ(S_FALSE, children->Next(past.ReleaseAndGetAddressOf()));
  EXPECT_FALSE(past);
}

TEST_F(ObjectTreeTest, PropertiesAreReadByGuid) {
  constexpr GUID kCaption = {0x5, 0x5, 0x5, {}};
  button_->SetProperty(kCaption, Variant::Text(OLESTR("OK")));
  ComPtr<IqxNode> node = NodeOf(kButtonKey);
  Variant value;
  EXPECT_EQ(S_OK, node->GetProperty(kCaption, value.Out()));
  ASSERT_EQ(VT_BSTR, value.vt);
  EXPECT_EQ(qx::com::WString(OLESTR("OK")), value.bstrVal);
  // No property was set under this GUID. The value held "OK" from the read before, so VT_EMPTY
  // shows that a failed read leaves no old content behind.
  EXPECT_EQ(E_INVALIDARG, node->GetProperty(kOtherKey, value.Out()));
  EXPECT_EQ(VT_EMPTY, value.vt);
}

TEST_F(ObjectTreeTest, TheNativeElementAnswersThroughTheNodeAndByType) {
  auto element = qx::com::MakeObject<FakeElement>(OLESTR("BUTTON"));
  // The element is registered twice: as the node's native object, and as an extension under a type
  // GUID, where GetExtension finds it.
  button_->SetNative(element);
  button_->AddExtension(kChromeType, element);
  ComPtr<IqxNode> node = NodeOf(kButtonKey);

  auto dispatch = node.Query<IDispatch>();
  ASSERT_TRUE(dispatch);
  // The COM signature takes a non-const name, hence the cast.
  LPOLESTR name = const_cast<LPOLESTR>(OLESTR("tagName"));
  DISPID id = 0;
  ASSERT_EQ(S_OK, dispatch->GetIDsOfNames(IID_NULL, &name, 1, 0x400, &id));
  DISPPARAMS none{};
  Variant tag;
  ASSERT_EQ(S_OK,
            dispatch->Invoke(id, IID_NULL, 0x400, DISPATCH_PROPERTYGET, &none, tag.Out(), nullptr, nullptr));
  EXPECT_EQ(qx::com::WString(OLESTR("BUTTON")), tag.bstrVal);

  ComPtr<IDispatch> native;
  EXPECT_EQ(S_OK, node->GetNativeObject(kChromeType, native.ReleaseAndGetAddressOf()));
  EXPECT_EQ(static_cast<IDispatch *>(element.Get()), native.Get());
  // kButtonType is the node's own type, yet nothing was registered under it: a node's type does
  // not lead to its element. The pointer still held the element before the call, so finding it
  // empty shows that no stale object stays.
  EXPECT_EQ(E_NOINTERFACE, node->GetNativeObject(kButtonType, native.ReleaseAndGetAddressOf()));
  EXPECT_FALSE(native);
  ComPtr<IUnknown> extension;
  EXPECT_EQ(S_OK, node->GetExtension(kChromeType, extension.ReleaseAndGetAddressOf()));
  EXPECT_EQ(element.Query<IUnknown>(), extension);
  EXPECT_EQ(E_NOINTERFACE, node->GetExtension(kButtonType, extension.ReleaseAndGetAddressOf()));

  // A node without an element answers no IDispatch.
  EXPECT_FALSE(NodeOf(kPageKey).Query<IDispatch>());
}

TEST_F(ObjectTreeTest, AttachmentsKeepEveryArgumentUntilReleased) {
  const GUID &kButtonInterface = __uuidof(IqxControlButton);
  auto testObject = qx::com::MakeObject<FakeElement>(OLESTR("test object"));
  ComPtr<IqxNode> node = NodeOf(kButtonKey);
  EXPECT_EQ(S_OK, node->AttachObject(kButtonInterface, testObject.Get(),
                                     Bstr(OLESTR("WebControlButton")).Get(), 100));
  // A null object is refused and leaves no attachment, which is why the count below is one.
  EXPECT_EQ(E_POINTER, node->AttachObject(kButtonInterface, nullptr, Bstr(OLESTR("x")).Get(), 1));
  ASSERT_EQ(1u, button_->Attachments().size());
  // Refers into the node's own list, so it must not be used once ReleaseLibraryObjects has emptied
  // that list.
  const Attachment &attachment = button_->Attachments()[0];
  EXPECT_EQ(kButtonInterface, attachment.iid);
  EXPECT_EQ(static_cast<IDispatch *>(testObject.Get()), attachment.object.Get());
  EXPECT_EQ(qx::com::WString(OLESTR("WebControlButton")), attachment.objectType);
  EXPECT_EQ(100, attachment.priority);
  // The call log spells the arguments out as text: the interface id in braces, the word "object"
  // in place of an address, the type name in quotes and the priority.
  EXPECT_THAT(host().Calls().CallsTo("Node"),
              ::testing::Contains(
                  RecordedCall{"Node", "button", 11,
                               "{0C03A89B-7E02-4CD1-82A6-010BDF6E56E5}, object, \"WebControlButton\", 100"}));

  host().ReleaseLibraryObjects();
  EXPECT_TRUE(button_->Attachments().empty());
  // COM has no call to read a reference count, but Release returns what is left. With `testObject`
  // as sole owner the count goes from 1 to 2 and back to 1; a reference kept by the host would
  // make it 2.
  testObject->AddRef();
  EXPECT_EQ(1u, testObject->Release()) << "the host still holds the test object";
}

TEST_F(ObjectTreeTest, AttachmentsReadBackHighestPriorityFirstWhateverTheOrderTheyCameIn) {
  // Each case attaches objects named by their priority; "100b" comes after
  // an equal "100" and stays after it.
  const std::vector<std::pair<const OLECHAR *, LONG>> arrivals[] = {
      {{OLESTR("100"), 100}, {OLESTR("3000"), 3000}, {OLESTR("300"), 300}, {OLESTR("100b"), 100}},
      {{OLESTR("3000"), 3000}, {OLESTR("300"), 300}, {OLESTR("100"), 100}, {OLESTR("100b"), 100}},
      {{OLESTR("100"), 100}, {OLESTR("100b"), 100}, {OLESTR("300"), 300}, {OLESTR("3000"), 3000}},
  };
  const qx::com::WString expected[] = {OLESTR("3000"), OLESTR("300"), OLESTR("100"), OLESTR("100b")};
  for (const auto &arrival : arrivals) {
    // A fresh node for each order, so that attachments of the case before cannot count.
    Node &node = host().AddNode({.name = "element"});
    EXPECT_FALSE(node.TestObject()) << "nothing attached yet";
    ComPtr<IDispatch> highest;
    for (const auto &[name, priority] : arrival) {
      auto object = qx::com::MakeObject<FakeElement>(name);
      // Remembered while attaching, to check below that TestObject picks by priority: this object
      // comes first, second or last depending on the case.
      if (priority == 3000) highest = object.Query<IDispatch>();
      ASSERT_EQ(S_OK, ComPtr<IqxNode>(&node)->AttachObject(__uuidof(IqxControlButton), object.Get(),
                                                           Bstr(name).Get(), priority));
    }
    std::vector<qx::com::WString> order;
    for (const auto &attachment : node.Attachments()) order.push_back(attachment.objectType);
    // In the first case 100, 3000 and 300 settle as 3000, 300, 100, and "100b" then goes behind
    // its equal.
    EXPECT_THAT(order, ::testing::ElementsAreArray(expected));
    EXPECT_EQ(highest, node.TestObject()) << "the test object is the one of the highest priority";
  }
}

TEST_F(ObjectTreeTest, ARemovedChildLeavesTheTree) {
  // Fetched before the removal: this reference keeps the node alive once the page has dropped it,
  // so it can still be asked for its parent.
  ComPtr<IqxNode> button = NodeOf(kButtonKey);
  page_->RemoveChild(*button_);
  EXPECT_EQ(nullptr, host().Tree().FindNode(kButtonKey));
  ComPtr<IUnknown> parent;
  // A detached node answers just as the root does, with S_FALSE and no parent.
  EXPECT_EQ(S_FALSE, button->GetParent(parent.ReleaseAndGetAddressOf()));
}

TEST_F(ObjectTreeTest, ALookupByKeyFindsOnlyNodesBelowWhereItStartsAndTheFirstOfASharedKeyInTreeOrder) {
  constexpr GUID kLeafKey = {0x1, 0x2, 0x3, {0, 0, 0, 0, 0, 0, 0, 4}};
  EXPECT_EQ(nullptr, page_->FindByKey(kOtherKey)) << "a node beside the page is not below it";
  EXPECT_EQ(button_, page_->FindByKey(kButtonKey));

  // A branch built apart is found once it joins the tree, and no longer once it leaves.
  ComPtr<Node> branch = qx::com::MakeObject<Node>(host().Recorder(), "branch", kOtherKey, GUID_NULL);
  // The leaf is added while the branch is still apart, so joining the tree has to make the whole
  // branch findable, not just its top node. The reference stays good because `branch` holds on to
  // the nodes, also after the removal below.
  Node &leaf = branch->AddChild(qx::com::MakeObject<Node>(host().Recorder(), "leaf", kLeafKey, GUID_NULL));
  EXPECT_EQ(nullptr, host().Tree().FindNode(kLeafKey));
  button_->AddChild(branch);
  EXPECT_EQ(&leaf, host().Tree().FindNode(kLeafKey));
  EXPECT_EQ(&leaf, branch->FindByKey(kLeafKey));
  button_->RemoveChild(*branch.Get());
  EXPECT_EQ(nullptr, host().Tree().FindNode(kLeafKey));
  EXPECT_EQ(&leaf, branch->FindByKey(kLeafKey)) << "the branch still finds its own nodes";

  // "other" (a child of the root after the page) and a node of the same key below the button.
  Node &early = host().AddNode({.name = "early other", .key = kOtherKey, .parent = button_});
  // Tree order goes down before it goes sideways: page, button and "early other" all come before
  // "other", although "other" was added first.
  EXPECT_EQ(&early, host().Tree().FindNode(kOtherKey));
  // Takes the button's whole subtree along, so the shared key now leads to the node that was
  // hidden behind it. From here on only the address of `early` is compared.
  page_->RemoveChild(*button_);
  EXPECT_NE(&early, host().Tree().FindNode(kOtherKey));
  EXPECT_NE(nullptr, host().Tree().FindNode(kOtherKey));
}

}  // namespace
}  // namespace qx::host::testing
