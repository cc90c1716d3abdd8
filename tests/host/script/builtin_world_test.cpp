// The world over the simulated browsers: pages open as nodes with their
// elements, `find` answers the test object of the highest priority that was
// attached to an element's node (else the element), only the page a browser
// shows can be searched, and the screen shows the page.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "host/script/builtin_world.h"
#include "host/com/opaque_dispatch.h"
#include "qxcom/bstr.h"
#include "qxcom/query.h"
#include "qxidentifiers.h"
#include "qxnodebuilder.h"
#include "qxwin/clock.h"

namespace qx::host::script {
namespace {

NamedBrowser Chrome() { return *browsers::BrowserNamed("chrome"); }
NamedBrowser Safari() { return *browsers::BrowserNamed("safari"); }

// Adds nothing to OpaqueDispatch; the tests use only its address, to tell one object from another.
class TestObject : public qx::com::ComObject<qx::com::SingleThreaded, OpaqueDispatch> {};

// A plug-in whose one node builder attaches two test objects to the node of
// the element with the id "gift": the lower priority first.
class AttachingBuilder : public qx::com::ComObject<qx::com::SingleThreaded, IqxSysNodeBuilder> {
 public:
  void STDMETHODCALLTYPE GetKey(GUID *key) override { *key = GUID_NULL; }
  HRESULT STDMETHODCALLTYPE GetBuilderType(GUID *type) override {
    *type = GUID_NULL;
    return S_OK;
  }
  void STDMETHODCALLTYPE BuildNode(IUnknown *unknown) override {
    // The element is reached through the node and its id is read by name through IDispatch. A node
    // without a Chrome element, or whose element has no id or another one, is left as it is, so a
    // search for it falls back to the element.
    auto node = qx::com::TryQuery<IqxNode>(unknown);
    qx::com::ComPtr<IDispatch> element;
    if (!node || FAILED(node->GetNativeObject(qx::contract::kChromeType, element.ReleaseAndGetAddressOf())))
      return;
    qx::com::WString name = OLESTR("id");
    // GetIDsOfNames takes pointers to writable characters, so the name lives in a local string
    // rather than a literal.
    LPOLESTR names[] = {name.data()};
    DISPID id = 0;
    DISPPARAMS none{};
    qx::com::Variant value;
    if (FAILED(element->GetIDsOfNames(IID_NULL, names, 1, 0, &id)) ||
        FAILED(
            element->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, value.Out(), nullptr, nullptr)) ||
        value.vt != VT_BSTR || qx::com::WString(value.bstrVal) != OLESTR("gift"))
      return;
    // With low at 50 attached before high at 100, an answer that simply took the first object
    // attached would be low and fail the test.
    for (const auto &[object, priority] : {std::pair{low, 50L}, std::pair{high, 100L}})
      (void)node->AttachObject(IID_IDispatch, object.Get(), qx::com::Bstr(OLESTR("Test")).Get(), priority);
  }
  HRESULT STDMETHODCALLTYPE ReservedBuild(LONG, LONG, LONG) override { return E_NOTIMPL; }
  LONG STDMETHODCALLTYPE ReservedCheck(LONG) override { return 0; }

  // The test sets both before it opens a page, since BuildNode attaches whatever they hold at that
  // time.
  qx::com::ComPtr<IDispatch> low, high;
};

// One object is both the plug-in and the factory of its node builders. The world is given only the
// IrzBasePlugin pointer and has to ask it for the factory.
class BuildingPlugin
    : public qx::com::ComObject<qx::com::SingleThreaded, qx::com::Chain<IrzBasePlugin, IrzKeyItem>,
                                IqxSysNodeBuilderFactory> {
 public:
  void STDMETHODCALLTYPE GetKey(GUID *key) override { *key = GUID_NULL; }
  HRESULT STDMETHODCALLTYPE Initialize(IUnknown *) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE ReleaseServices() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Finalize() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Notify(LONG) override { return S_OK; }
  // Claims two builders although only index 0 can be had, so each test with this plug-in also
  // takes the world through a refused builder.
  LONG STDMETHODCALLTYPE GetNodeBuilderCount() override { return 2; }
  // The out pointer is cleared first, so the refusal of index 1 leaves the caller with null and
  // not with an old value.
  HRESULT STDMETHODCALLTYPE GetNodeBuilder(LONG index, IqxSysNodeBuilder **builder) override {
    *builder = nullptr;
    if (index != 0) return E_NOTIMPL;  // the world lets a builder it cannot have go
    builder_.CopyTo(builder);
    return S_OK;
  }
  LONG STDMETHODCALLTYPE ReservedQuery() override { return 0; }
  HRESULT STDMETHODCALLTYPE ReservedNotify(LONG, LONG) override { return S_OK; }

  qx::com::ComPtr<AttachingBuilder> builder_ = qx::com::MakeObject<AttachingBuilder>();
};

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qx::platform::UseVirtualClock();
    // A name of this process's own: the cases run in parallel, and so may other builds' runs.
    page_ = std::filesystem::temp_directory_path() / ("qx_world_test_page_" + std::to_string(getpid()) + ".html");
    std::ofstream(page_) << "<p id='intro'>Hello</p><input type='checkbox' id='gift'><input id='q' name='n'>";
  }
  void TearDown() override {
    host_.ReleaseLibraryObjects();
    std::filesystem::remove(page_);
    qx::platform::UseRealClock();
  }

  Host host_;
  std::filesystem::path page_;
};

TEST_F(WorldTest, FindAnswersTheHighestPriorityTestObjectElseTheElement) {
  auto plugin = qx::com::MakeObject<BuildingPlugin>();
  plugin->builder_->low = qx::com::MakeObject<TestObject>().Query<IDispatch>();
  plugin->builder_->high = qx::com::MakeObject<TestObject>().Query<IDispatch>();
  // The entry is filled in by hand, without a loader: S_OK marks the plug-in as initialised though
  // the test never calls Initialize.
  std::vector<PluginEntry> plugins(1);
  plugins[0].plugin = plugin.Query<IrzBasePlugin>();
  plugins[0].initialized = S_OK;
  BuiltinWorld world(host_, plugins);
  EXPECT_EQ(world.PageCount(Chrome()), 0);
  // Open answers the number of the new page, counted from 1 for each browser. The second page
  // takes the first one's place on show: both still count, but a search of page 1 throws, and
  // Safari stays at 0.
  ASSERT_EQ(world.Open(Chrome(), page_), 1);
  ASSERT_EQ(world.Open(Chrome(), page_), 2);
  EXPECT_EQ(world.PageCount(Chrome()), 2);
  EXPECT_EQ(world.PageCount(Safari()), 0);
  EXPECT_THROW(world.Find(Chrome(), 1, "#gift", ElementView::kElement), WorldError)
      << "the page before is gone";

  const auto found = world.Find(Chrome(), 2, "#gift", ElementView::kTestObject);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].Get(), plugin->builder_->high.Get()) << "the higher priority, attached last";
  const auto element = world.Find(Chrome(), 2, "#gift", ElementView::kElement);
  ASSERT_EQ(element.size(), 1u);
  EXPECT_NE(element[0].Get(), found[0].Get());
  const auto plain = world.Find(Chrome(), 2, "input[name=n]", ElementView::kTestObject);
  ASSERT_EQ(plain.size(), 1u);
  // Both selectors name the same input. The comparison also needs Find to answer the same pointer
  // each time for one element.
  EXPECT_EQ(plain[0].Get(), world.Find(Chrome(), 2, "#q", ElementView::kElement)[0].Get())
      << "no test object attached: the element";
}

TEST_F(WorldTest, PagesThatCannotBeHadAndSelectorsThatCannotBeRead) {
  BuiltinWorld world(host_, {});
  EXPECT_THROW(world.Open(Chrome(), page_.string() + ".missing"), WorldError);
  EXPECT_THROW(world.Find(Chrome(), 1, "#intro", ElementView::kElement), WorldError) << "no page yet";
  // The failed Open above used up no number, so the first page that opens is still 1.
  ASSERT_EQ(world.Open(Chrome(), page_), 1);
  // A lone "#" cannot be read as a selector and throws, while "#none" is well formed and merely
  // matches nothing, which gives an empty list and no error.
  EXPECT_THROW(world.Find(Chrome(), 1, "#", ElementView::kElement), WorldError);
  EXPECT_TRUE(world.Find(Chrome(), 1, "#none", ElementView::kElement).empty());
}

TEST_F(WorldTest, TheScreenShowsThePageOpenedLast) {
  BuiltinWorld world(host_, {});
  // Taken before any page is open, as the picture that the later one is compared with.
  const render::Picture empty = world.Screen();
  ASSERT_EQ(world.Open(Chrome(), page_), 1);
  const render::Picture shown = world.Screen();
  EXPECT_EQ(shown.Width(), 1024);
  EXPECT_EQ(shown.Height(), 768);
  EXPECT_NE(shown, empty);
  // The page has only a short paragraph and two inputs at its top, so this point shows its white
  // background. The point (900, 700) is still within the 1024 by 768 screen but beyond the page
  // view, so opening a page must not change it.
  EXPECT_EQ(shown.At(400, 500), render::Rgb(255, 255, 255)) << "inside the page view";
  EXPECT_EQ(shown.At(900, 700), empty.At(900, 700)) << "outside it, the desktop";
}

}  // namespace
}  // namespace qx::host::script
