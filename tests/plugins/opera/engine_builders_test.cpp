// The two controls builders share the Opera type and tell the engines apart
// by the element's window: Presto's has the member "opera", Chromium's has
// not. Each wraps only its own engine's elements; an element whose window
// cannot be reached is wrapped by neither.
#include "opera_fixture.h"
#include "qxcom/utf8.h"
#include "qxcom/variant.h"
#include "qxtest/scripted_element.h"

namespace qx::host::testing {
namespace {

using qx::com::Variant;
using qxOpenAppHook::testing::ScriptedElement;


enum class Window { kPresto, kChromium, kNoOwnerDocument, kDocumentNoObject, kViewNoObject, kDocumentFails };

class EngineBuildersTest : public OperaPluginTest {
 protected:
  void TearDown() override {
    host().ReleaseLibraryObjects();
    objects_.clear();
    OperaPluginTest::TearDown();
  }

  ScriptedElement *Make() {
    objects_.push_back(qx::com::MakeObject<ScriptedElement>());
    return objects_.back().Get();
  }

  // A SELECT element of a page whose window is as given, behind a new node
  // under the type.
  Node &AddSelect(Window window, LONG size, const GUID &type = kOperaType) {
    ScriptedElement *view = Make();
    view->Add(OLESTR("document"), Variant());
    if (window == Window::kPresto) view->AddItself(OLESTR("opera"));
    ScriptedElement *document = Make();
    document->Add(OLESTR("defaultView"), window == Window::kViewNoObject
                                             ? Variant::Text(OLESTR("window"))
                                             : Variant::Dispatch(view->AsDispatch()));
    ScriptedElement *element = Make();
    element->Add(OLESTR("tagName"), Variant::Text(OLESTR("SELECT")));
    element->Add(OLESTR("size"), Variant::Int(size));
    element->Add(OLESTR("multiple"), Variant::Bool(false));
    if (window == Window::kDocumentNoObject)
      element->Add(OLESTR("ownerDocument"), Variant::Int(9));
    else if (window == Window::kDocumentFails)
      element->AddFailing(OLESTR("ownerDocument"), E_FAIL, OLESTR("Gone."));
    else if (window != Window::kNoOwnerDocument)
      element->Add(OLESTR("ownerDocument"), Variant::Dispatch(document->AsDispatch()));
    const GUID key = {++nodes_, 0x0BE7, 0x0BE7, {0, 0, 0, 0, 0, 0, 0, 1}};
    return host().AddNode({"select " + std::to_string(nodes_),
                           key,
                           {},
                           nullptr,
                           std::nullopt,
                           std::nullopt,
                           element->AsDispatch(),
                           type});
  }

  // The object type names the builder attached to the node.
  std::vector<std::string> Built(LONG builderIndex, Node &node) {
    ComPtr<IqxSysNodeBuilder> builder;
    EXPECT_EQ(S_OK,
              As<IqxSysNodeBuilderFactory>()->GetNodeBuilder(builderIndex, builder.ReleaseAndGetAddressOf()));
    builder->BuildNode(static_cast<IqxNode *>(&node));
    std::vector<std::string> names;
    for (const Attachment &attachment : node.Attachments())
      names.push_back(qx::com::ToUtf8(attachment.objectType));
    return names;
  }

  std::vector<ComPtr<ScriptedElement>> objects_;
  DWORD nodes_ = 0;
};

constexpr LONG kPresto = 0, kChromium = 1;

TEST_F(EngineBuildersTest, EachEnginesSelectsComeFromItsOwnBuilderOnly) {
  using Names = std::vector<std::string>;
  const struct {
    const char *what;
    Window window;
    LONG size;
    Names presto, chromium;
  } cases[] = {
      {"a Presto combo box", Window::kPresto, 1, {"WebControlComboBox"}, {}},
      {"a Presto list box", Window::kPresto, 4, {"WebControlListBox"}, {}},
      {"a Chromium combo box", Window::kChromium, 0, {}, {"WebControlComboBox"}},
      {"a Chromium list box", Window::kChromium, 5, {}, {"WebControlListBox"}},
      {"an element without ownerDocument", Window::kNoOwnerDocument, 1, {}, {}},
      {"an ownerDocument that is no object", Window::kDocumentNoObject, 1, {}, {}},
      {"a defaultView that is no object", Window::kViewNoObject, 1, {}, {}},
      {"an ownerDocument that fails to read", Window::kDocumentFails, 1, {}, {}},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(c.presto, Built(kPresto, AddSelect(c.window, c.size))) << c.what;
    EXPECT_EQ(c.chromium, Built(kChromium, AddSelect(c.window, c.size))) << c.what;
  }
}

TEST_F(EngineBuildersTest, OnlyTheOperaTypesElementIsRead) {
  for (const Window window : {Window::kPresto, Window::kChromium}) {
    Node &chromes = AddSelect(window, 1, kChromeType);
    EXPECT_TRUE(Built(kPresto, chromes).empty());
    EXPECT_TRUE(Built(kChromium, chromes).empty());
  }
}

}  // namespace
}  // namespace qx::host::testing
