#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "plugins/chrome/cr_controls_node_builder.h"
#include "plugins/nodebuilders/web_controls_node_builder.h"
#include "qxbuttons.h"
#include "qxcombobox.h"
#include "qxeditbox.h"
#include "qxidentifiers.h"
#include "qxlistbox.h"
#include "qxtest/host_fixture.h"
#include "qxtest/scripted_element.h"

namespace qxOpenAppHook::testing {
namespace {

using qx::com::ComPtr;
using qx::com::Variant;
using qx::com::WString;
using qxOpenApps::CqxWebControlsNodeBuilder;

constexpr GUID kBuilderKey = TestKey(900);
constexpr GUID kPageType = TestKey(901);
constexpr GUID kOtherType = TestKey(902);
using qx::contract::kChromeType;

// A browser's builder as the tests make one: its combo and list boxes are
// markers that say which creator ran for which node.
class MarkingBuilder : public CqxWebControlsNodeBuilder {
 public:
  // Only elements found under kPageType concern this builder; kOtherType and kChromeType are
  // foreign to it.
  MarkingBuilder() : CqxWebControlsNodeBuilder(kBuilderKey, kPageType) {}

  void CreateComboBox(const GUID &nodeKey, ComPtr<IDispatch> &object) override {
    Mark("combo box", nodeKey, object);
  }
  void CreateListBox(const GUID &nodeKey, ComPtr<IDispatch> &object) override {
    Mark("list box", nodeKey, object);
  }

  // Creator calls in the order they happened. The list grows until a test clears it.
  std::vector<std::pair<std::string, GUID>> marks;

 private:
  // Notes the call, then hands back a scripted element in place of a box. That gives the builder
  // something to attach, but it is no real control, so tests check the marks for these two kinds
  // instead of the object's interfaces.
  void Mark(const char *kind, const GUID &nodeKey, ComPtr<IDispatch> &object) {
    marks.emplace_back(kind, nodeKey);
    object = qx::com::MakeObject<ScriptedElement>()->AsDispatch();
  }
};

using Page = std::function<void(ScriptedElement &)>;

// The lambda copies the pointer and not the text, so the argument must outlive the Page; the
// string literals passed here do.
Page Tag(const OLECHAR *tag) {
  return [=](ScriptedElement &e) { e.Add(OLESTR("tagName"), Variant::Text(tag)); };
}
Page Input(const OLECHAR *type) {
  return [=](ScriptedElement &e) {
    e.Add(OLESTR("tagName"), Variant::Text(OLESTR("INPUT")));
    e.Add(OLESTR("type"), Variant::Text(type));
  };
}
// A SELECT element; a missing size or multiple is one that fails to read.
Page Select(std::optional<LONG> size, std::optional<bool> multiple) {
  return [=](ScriptedElement &e) {
    e.Add(OLESTR("tagName"), Variant::Text(OLESTR("SELECT")));
    // An unreadable property is added as a failing member rather than left out, so the builder
    // meets an error from the element itself.
    if (size)
      e.Add(OLESTR("size"), Variant::Int(*size));
    else
      e.AddFailing(OLESTR("size"), E_FAIL, OLESTR("Unreadable."));
    if (multiple)
      e.Add(OLESTR("multiple"), Variant::Bool(*multiple));
    else
      e.AddFailing(OLESTR("multiple"), E_FAIL, OLESTR("Unreadable."));
  };
}

// What the host must be given for one kind of control: the type name and the interface the object
// is attached under. The two need not share a name, as the text box with IqxGenericEditboxActions
// shows.
struct Expected {
  const OLECHAR *objectType;
  IID iid;
};
const Expected kButton{OLESTR("WebControlButton"), __uuidof(IqxControlButton)};
const Expected kCheckBox{OLESTR("WebControlCheckBox"), __uuidof(IqxWebCheckBox)};
const Expected kRadioButton{OLESTR("WebControlRadioButton"), __uuidof(IqxControlRadioButton)};
const Expected kTextBox{OLESTR("WebControlTextBox"), __uuidof(IqxGenericEditboxActions)};
const Expected kComboBox{OLESTR("WebControlComboBox"), __uuidof(IqxControlComboBox)};
const Expected kListBox{OLESTR("WebControlListBox"), __uuidof(IqxControlListBox)};

// Makes the nodes and keeps their elements. GoogleTest creates a new fixture for each test, so the
// key counter and the element list start afresh every time.
class ClassificationTest : public HostFixture {
 protected:
  // A node over a new element of the page, found under that type.
  qx::host::Node &NodeOver(const Page &page, const GUID &nativeType = kPageType) {
    ComPtr<ScriptedElement> element = qx::com::MakeObject<ScriptedElement>();
    page(*element.Get());
    // The fixture keeps its own reference so that LastElement can still inspect the calls an
    // element received after the build.
    elements_.push_back(element);
    return Host().AddNode(
        {"element", TestKey(++nodes_), {}, nullptr, {}, {}, element->AsDispatch(), nativeType});
  }
  ScriptedElement &LastElement() { return *elements_.back().Get(); }

 private:
  std::vector<ComPtr<ScriptedElement>> elements_;
  DWORD nodes_ = 0;
};

TEST_F(ClassificationTest, EachElementGetsTheTestObjectOfItsKindOrNone) {
  // The type of an INPUT is compared whole and without regard to case: SUBMIT gives a button, an
  // empty type a text box, and "text " with its blank nothing. For SELECT, a size of 4 is enough
  // for a list box, even if multiple cannot be read. Sizes 0 and 1 depend on multiple: false gives
  // a combo box, true a list box, and an unreadable value nothing.
  const struct Case {
    const char *name;
    Page page;
    std::optional<Expected> expected;
  } cases[] = {
      {"BUTTON in capitals", Tag(OLESTR("BUTTON")), kButton},
      {"INPUT without a type", Input(OLESTR("")), kTextBox},
      {"INPUT type button", Input(OLESTR("button")), kButton},
      {"INPUT type checkbox", Input(OLESTR("checkbox")), kCheckBox},
      {"INPUT type password", Input(OLESTR("password")), kTextBox},
      {"INPUT type radio", Input(OLESTR("radio")), kRadioButton},
      {"INPUT type reset", Input(OLESTR("reset")), kButton},
      {"INPUT type SUBMIT in capitals", Input(OLESTR("SUBMIT")), kButton},
      {"INPUT type search", Input(OLESTR("search")), kTextBox},
      {"INPUT type Text", Input(OLESTR("Text")), kTextBox},
      {"INPUT type image", Input(OLESTR("image")), std::nullopt},
      {"INPUT type hidden", Input(OLESTR("hidden")), std::nullopt},
      {"INPUT type file", Input(OLESTR("file")), std::nullopt},
      {"INPUT type email", Input(OLESTR("email")), std::nullopt},
      {"INPUT type number", Input(OLESTR("number")), std::nullopt},
      {"INPUT type date", Input(OLESTR("date")), std::nullopt},
      {"INPUT type with a blank", Input(OLESTR("text ")), std::nullopt},
      {"TEXTAREA", Tag(OLESTR("TEXTAREA")), std::nullopt},
      {"A", Tag(OLESTR("A")), std::nullopt},
      {"OPTION", Tag(OLESTR("OPTION")), std::nullopt},
      {"no tag name", [](ScriptedElement &e) { e.Add(OLESTR("nodeValue"), Variant::Text(OLESTR("x"))); },
       std::nullopt},
      {"tag name unreadable",
       [](ScriptedElement &e) { e.AddFailing(OLESTR("tagName"), E_FAIL, OLESTR("Unreadable.")); },
       std::nullopt},
      {"INPUT whose type is unreadable",
       [](ScriptedElement &e) {
         e.Add(OLESTR("tagName"), Variant::Text(OLESTR("INPUT")));
         e.AddFailing(OLESTR("type"), E_FAIL, OLESTR("Unreadable."));
       },
       std::nullopt},
      {"SELECT size 0, single choice", Select(0, false), kComboBox},
      {"SELECT size 1, single choice", Select(1, false), kComboBox},
      {"SELECT size 1, multiple choice", Select(1, true), kListBox},
      {"SELECT size 4, single choice", Select(4, false), kListBox},
      {"SELECT size 4, multiple unreadable", Select(4, std::nullopt), kListBox},
      {"SELECT size unreadable", Select(std::nullopt, false), std::nullopt},
      {"SELECT size 0, multiple unreadable", Select(0, std::nullopt), std::nullopt},
  };
  ComPtr<MarkingBuilder> builder = qx::com::MakeObject<MarkingBuilder>();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // The builder serves all rows, so marks left by an earlier SELECT would upset both the
    // emptiness check and the exact comparison below.
    builder->marks.clear();
    qx::host::Node &node = NodeOver(c.page);

    builder->BuildNode(static_cast<IqxNode *>(&node));

    if (!c.expected) {
      EXPECT_TRUE(node.Attachments().empty());
      // Without this check, a creator that ran but whose object was never attached would go
      // unnoticed.
      EXPECT_TRUE(builder->marks.empty());
      continue;
    }
    ASSERT_EQ(node.Attachments().size(), 1u);
    const qx::host::Attachment &attachment = node.Attachments()[0];
    EXPECT_EQ(attachment.objectType, c.expected->objectType);
    EXPECT_EQ(attachment.iid, c.expected->iid);
    EXPECT_EQ(attachment.priority, 100);
    GUID key{};
    ASSERT_EQ(node.GetKey(&key), S_OK);
    if (c.expected->iid == __uuidof(IqxControlComboBox) || c.expected->iid == __uuidof(IqxControlListBox)) {
      const char *kind = c.expected->iid == __uuidof(IqxControlComboBox) ? "combo box" : "list box";
      // Comparing the whole list shows that exactly one creator ran, once, and for this node's
      // key. A builder that tried both boxes would leave two marks and fail.
      EXPECT_EQ(builder->marks, (std::vector<std::pair<std::string, GUID>>{{kind, key}}));
      continue;
    }
    // The attached object is the test object's interface of the attachment.
    ComPtr<IUnknown> named;
    // The pointer itself must already be the interface named by the IID, not just some interface
    // of the same object. With several base interfaces these can have different addresses, hence
    // the comparison of raw pointers after the query.
    ASSERT_EQ(attachment.object.AsIID(c.expected->iid, &named), S_OK);
    EXPECT_EQ(static_cast<IUnknown *>(attachment.object.Get()), named.Get());
    EXPECT_TRUE(attachment.object.Query<IqxCtrlBase>());
  }
}

TEST_F(ClassificationTest, ANodeWithoutAnElementOfTheBuildersTypeIsNotAsked) {
  ComPtr<MarkingBuilder> builder = qx::com::MakeObject<MarkingBuilder>();
  // A BUTTON would get a test object under kPageType, so the foreign type is the only reason for
  // it to get none here.
  qx::host::Node &node = NodeOver(Tag(OLESTR("BUTTON")), kOtherType);

  builder->BuildNode(static_cast<IqxNode *>(&node));
  builder->BuildNode(nullptr);

  EXPECT_TRUE(node.Attachments().empty());
  // No calls and no name lookups: the node's type has to be settled before the element is touched,
  // so foreign elements see no traffic from the builder.
  EXPECT_TRUE(LastElement().Calls().empty());
  EXPECT_EQ(LastElement().OwnLookups(), 0);
}

TEST_F(ClassificationTest, TheBuilderAnswersItsTwoInterfacesItsKeyAndItsType) {
  ComPtr<MarkingBuilder> builder = qx::com::MakeObject<MarkingBuilder>();
  ComPtr<IUnknown> answered;
  for (const IID &iid : {__uuidof(IUnknown), __uuidof(IqxSysNodeBuilder), __uuidof(IrzKeyItem)})
    EXPECT_EQ(builder.AsIID(iid, &answered), S_OK);
  // These must be refused: the builder is neither scriptable, nor a factory of builders, nor a
  // control.
  for (const IID &iid : {__uuidof(IDispatch), __uuidof(IqxSysNodeBuilderFactory), __uuidof(IqxCtrlBase)})
    EXPECT_EQ(builder.AsIID(iid, &answered), E_NOINTERFACE);

  GUID key{}, type{};
  builder->GetKey(&key);
  EXPECT_EQ(key, kBuilderKey);
  EXPECT_EQ(builder->GetBuilderType(&type), S_OK);
  EXPECT_EQ(type, kPageType);
  // GetKey is only expected to survive a null pointer, whereas GetBuilderType must report it as
  // E_POINTER.
  builder->GetKey(nullptr);
  EXPECT_EQ(builder->GetBuilderType(nullptr), E_POINTER);
  EXPECT_EQ(builder->ReservedBuild(1, 2, 3), S_OK);
  EXPECT_EQ(builder->ReservedCheck(4), 0);
}

TEST_F(ClassificationTest, TheChromeBuilderGivesChromeElementsChromesOwnSelectBoxes) {
  ComPtr<qxOpenApps::CqxCrControlsNodeBuilder> builder =
      qx::com::MakeObject<qxOpenApps::CqxCrControlsNodeBuilder>();
  qx::host::Node &button = NodeOver(Tag(OLESTR("BUTTON")), kChromeType);
  qx::host::Node &combo = NodeOver(Select(0, false), kChromeType);
  qx::host::Node &list = NodeOver(Select(4, false), kChromeType);
  // Takes the default kPageType, so the same BUTTON that gets an object under Chrome's type must
  // stay bare here.
  qx::host::Node &elsewhere = NodeOver(Tag(OLESTR("BUTTON")));

  for (qx::host::Node *node : {&button, &combo, &list, &elsewhere})
    builder->BuildNode(static_cast<IqxNode *>(node));

  ASSERT_EQ(button.Attachments().size(), 1u);
  EXPECT_EQ(button.Attachments()[0].objectType, OLESTR("WebControlButton"));
  ASSERT_EQ(combo.Attachments().size(), 1u);
  EXPECT_EQ(combo.Attachments()[0].objectType, OLESTR("WebControlComboBox"));
  // The type name is the same one the marking builder's combo box gets, so only this query shows
  // that Chrome's creator supplied a working combo box.
  EXPECT_TRUE(combo.Attachments()[0].object.Query<IqxControlComboBox>());
  ASSERT_EQ(list.Attachments().size(), 1u);
  EXPECT_EQ(list.Attachments()[0].objectType, OLESTR("WebControlListBox"));
  EXPECT_TRUE(list.Attachments()[0].object.Query<IqxControlListBox>());
  EXPECT_TRUE(elsewhere.Attachments().empty());
}

}  // namespace
}  // namespace qxOpenAppHook::testing
