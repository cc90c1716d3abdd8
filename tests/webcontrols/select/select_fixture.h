// A simulated Chrome for the select tests: a browser window and the
// element's pop-up on a stand-in desktop, the element's node below the node
// of the browser's process, a scripted SELECT element behind it, and input
// that the page takes as Chrome does: the element's own click toggles the
// pop-up, "[Down]" and "[Up]" move the selection to the next enabled option, a click in the pop-up
// picks a row and closes it, a click on the element picks an option.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "fake_desktop.h"
#include "host/input/input_service.h"
#include "qxtest/host_fixture.h"
#include "scripted_select.h"

namespace qxOpenAppHook::testing {

constexpr GUID kSelectKey = TestKey(31);
constexpr DWORD kBrowserOwner = 7;
inline const HWND kPopup = reinterpret_cast<HWND>(0x7A11);
constexpr LONG kTimeout = 1000;

class FakeChrome;

class SelectTest : public HostFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new test object bound to the element's node; it lives until the test
  // ends.
  template <typename Box>
  Box *MakeBox() {
    Box *box = qx::com::CreateObject<Box>();
    boxes_.emplace_back(static_cast<IqxCtrlBase *>(box));
    box->SetNodeKey(kSelectKey);
    return box;
  }

  ScriptedSelect &Page() { return *page_; }
  FakeWindow &Popup() { return *desktop_->Find(kPopup); }
  HWND Browser() const { return browser_; }
  // The element on the screen.
  RECT ElementOnScreen() const;
  // The browser's major version, as its process node reports it.
  void SetBrowserVersion(LONG major);
  // The read of the major version fails with hr.
  void FailMajorVersionRead(HRESULT hr) { *majorResult_ = hr; }
  qx::host::InputService &Input() { return *input_; }
  // The keys sent and the clicks delivered, as "[Down]" and "click 12,40
  // 0x4000 in popup".
  const std::vector<std::string> &Inputs() const;
  // The calls of the scroll extension: "CheckPointAccessible 60,40".
  const std::vector<std::string> &ScrollCalls() const { return scrollCalls_; }
  void SetPointAccessible(bool accessible) { pointAccessible_ = accessible; }
  // The extension that scrolls the page, under the name of a browser's type
  // (Chrome's is there from the start).
  void AddScrollExtension(const OLECHAR *typeName);
  // The next clicks on the element leave its pop-up as it is, as a browser
  // that takes a click for the focus alone does.
  void SwallowClicks(int count) { swallowedClicks_ = count; }
  int ElementClicks() const { return elementClicks_; }
  std::vector<std::string> LoggedTexts();

 private:
  qx::com::ComPtr<LateBound> MakeScroller(const std::string &prefix);

  std::shared_ptr<ScriptedSelect> page_;
  std::shared_ptr<FakeDesktop> desktop_;
  std::shared_ptr<FakeChrome> chrome_;
  std::vector<qx::com::ComPtr<IqxCtrlBase>> boxes_;
  qx::com::ComPtr<IUnknown> processNode_;
  std::shared_ptr<LONG> version_ = std::make_shared<LONG>(32);
  std::shared_ptr<HRESULT> majorResult_ = std::make_shared<HRESULT>(S_OK);
  qx::host::InputService *input_ = nullptr;
  std::vector<std::string> scrollCalls_;
  bool pointAccessible_ = true;
  int swallowedClicks_ = 0;
  int elementClicks_ = 0;
  HWND browser_ = nullptr;
};

}  // namespace qxOpenAppHook::testing
