#include <gtest/gtest.h>

#include "host_tree_impl.h"
#include "host_windows_impl.h"
#include "qxtest/failure_of.h"
#include "qxtest/host_fixture.h"
#include "webcontrols/select/browser_version.h"
#include "webcontrols/select/select_notices.h"

namespace qxOpenAppHook::testing {
namespace {

using qx::com::ComPtr;

// Plain marker values, told apart by comparison; no window is created for them.
const HWND kPageWindow = reinterpret_cast<HWND>(0x4A1);
const HWND kNativeWindow = reinterpret_cast<HWND>(0x4A2);

class NativeWindowObject
    : public qx::com::ComObject<qx::com::MultiThreaded,
                                qx::host::IqxNativeWindowObjectImpl<NativeWindowObject>> {
 public:
  explicit NativeWindowObject(HWND window) : window_(window) {}
  HRESULT STDMETHODCALLTYPE GetWindow(HWND *window) override {
    *window = window_;
    return S_OK;
  }
  HRESULT NotImplemented(const char *, int) const { return E_NOTIMPL; }

 private:
  HWND window_;
};

class NodeLookupsTest : public HostFixture {
 protected:
  // frame (with a native window object) > document > element
  void SetUp() override {
    HostFixture::SetUp();
    // Parents are added first, because each child is given the pointer of the node above it.
    frame_ = &Host().AddNode({"frame", TestKey(41)});
    frame_->AddExtension(__uuidof(IqxNativeWindowObject),
                         qx::com::MakeObject<NativeWindowObject>(kNativeWindow).Query<IUnknown>());
    document_ = &Host().AddNode({"document", TestKey(42), {}, frame_});
    Host().AddNode({"element", TestKey(43), {}, document_});
  }

  qx::host::Node *frame_ = nullptr;
  qx::host::Node *document_ = nullptr;
};

TEST_F(NodeLookupsTest, TheWindowNoticeNamesTheNearestWindowFoundUpThroughTheParents) {
  // No window is set on element or document yet, so the climb ends at the frame's native window.
  // The second call finds the document's window first. The third starts at the frame itself, and
  // key 99 belongs to no node, so four calls leave three entries.
  NoticeWindowOf(TestKey(43));
  document_->SetWindow(kPageWindow);
  NoticeWindowOf(TestKey(43));
  document_->SetWindow(std::nullopt);
  NoticeWindowOf(TestKey(41));
  NoticeWindowOf(TestKey(99));

  EXPECT_EQ(Host().WindowNotices().Windows(), (std::vector<HWND>{kNativeWindow, kPageWindow, kNativeWindow}))
      << "the native window object above, the node's own window first, nothing for an unknown key";
}

TEST_F(NodeLookupsTest, WithoutAProcessNodeAboveThereIsNoBrowserVersion) {
  ComPtr<IUnknown> element;
  // Makes sure the element itself is found, so that the failure below can only come from the
  // version lookup.
  ASSERT_EQ(
      qxOpenApps::HostService<IqxObjectTree>()->GetNodeByKey(TestKey(43), element.ReleaseAndGetAddressOf()),
      S_OK);
  const auto failure = FailureOf([&] { (void)BrowserMajorVersion(element.Query<IqxNode>().Get()); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->Message(), OLESTR("Can not find process sys node."));
  EXPECT_EQ(failure->Kind(), ekError);
}

// A process node whose file version cannot be had; of the node it answers
// nothing.
class VersionlessProcessNode
    : public qx::com::ComObject<qx::com::MultiThreaded, qx::host::IqxNodeImpl<VersionlessProcessNode>,
                                qx::host::IqxProcessNodeImpl<VersionlessProcessNode>> {
 public:
  HRESULT STDMETHODCALLTYPE GetKey(GUID *) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetParent(IUnknown **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE AttachObject(GUID, IDispatch *, BSTR, LONG) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetNativeObject(GUID, IDispatch **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetNodeType(GUID *) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetChildren(IqxNodeEnumerator **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetExtension(GUID, IUnknown **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetProperty(GUID, VARIANT *) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetFileVersion(IqxFileVersion **version) override {
    *version = nullptr;
    return E_ACCESSDENIED;
  }
  HRESULT NotImplemented(const char *, int) const { return E_NOTIMPL; }
};

TEST_F(NodeLookupsTest, AFileVersionThatCannotBeHadFailsAtItsOwnLocation) {
  ComPtr<IqxNode> node = qx::com::MakeObject<VersionlessProcessNode>().Query<IqxNode>();
  const auto failure = FailureOf<CqxBadHRInvokeException>([&] { (void)BrowserMajorVersion(node.Get()); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->Result(), E_ACCESSDENIED);
  EXPECT_NE(failure->Details().find(OLESTR("\n62 0x80070005")), qx::com::WString::npos);
}

}  // namespace
}  // namespace qxOpenAppHook::testing
