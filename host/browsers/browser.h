// One simulated browser: its process (with the modules the plug-ins
// recognise it by), its windows on the desktop and the page it shows. The
// page comes from whichever engine the browser is given; nothing here
// depends on which. Observers hear when a page is loaded, when its content
// changes (a selection, a check, a dialog) and when it unloads itself (a
// click on a link), and hear of the input that reaches the page view or the
// pop-up list before the page has it; they must not load another page while
// being told. A page that unloads itself for another local page (a link, a
// form) is followed: the browser loads that page at the clock's next Sleep,
// in the same window.
#pragma once
#include <windows.h>

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "host/browsers/browser_kind.h"
#include "host/desktop/page_windows.h"
#include "host/engine/engine.h"
#include "host/processes/process_object.h"

namespace qx::host::browsers {

class Browser;

class BrowserObserver {
 public:
  virtual void PageLoaded(Browser &) {}
  virtual void PageChanged(Browser &) {}
  virtual void PageUnloaded(Browser &) {}
  virtual void PageClosing(Browser &) {}
  virtual void ClickArriving(Browser &, const qx::host::engine::MouseInput &) {}
  virtual void KeysArriving(Browser &, const std::vector<KeyStroke> &) {}
  // At a point of the pop-up window.
  virtual void PopupClickArriving(Browser &, const qx::host::engine::MouseInput &) {}

 protected:
  ~BrowserObserver() = default;
};

struct BrowserSetup {
  BrowserKind kind = BrowserKind::kChrome;
  int majorVersion = 0;  // 0: the kind's usual version
  RECT frame{10, 10, 810, 610};
  qx::host::engine::Delays delays;
  // Where a program file with a version resource is written (Opera's); a
  // folder of the system's temporary folder when empty.
  std::filesystem::path programFolder;
  // Told of the errors of its pages' own scripts.
  std::function<void(const qx::host::engine::PageScriptError &)> scriptErrors;
};

class Browser final : private qx::host::engine::PageObserver, private qx::host::desktop::ViewInputWatcher {
 public:
  // Throws std::runtime_error when its windows or its program file cannot be made.
  Browser(const BrowserSetup &setup, DWORD processId, ProcessObject &process,
          qx::host::engine::Engine &engine, std::shared_ptr<qx::host::desktop::Desktop> desktop);
  ~Browser();
  Browser(const Browser &) = delete;
  Browser &operator=(const Browser &) = delete;

  // The page shown from now on; the one before goes away, and its objects
  // answer RPC_E_DISCONNECTED. Throws engine::PageLoadError.
  qx::host::engine::Page &Load(const std::filesystem::path &file);
  qx::host::engine::Page &LoadHtml(std::string_view utf8);
  // The page shown, or nullptr before the first load.
  qx::host::engine::Page *CurrentPage() const { return page_.get(); }
  // Where the browser is: the absolute path of the file it loaded, or the
  // address a link of its page went to; empty before the first load.
  const qx::com::WString &Address() const { return address_; }
  // How many pages the browser loaded: those asked for and those followed.
  int Loads() const { return loads_; }

  BrowserKind Kind() const { return kind_; }
  int MajorVersion() const { return majorVersion_; }
  DWORD ProcessId() const { return processId_; }
  ProcessObject &Process() const { return process_; }
  HWND TopWindow() const { return windows_.Frame(); }
  HWND PageView() const { return windows_.View(); }
  HWND PopupWindow() const { return windows_.Popup(); }
  // The browser takes the keyboard, as when the user brings it to the front.
  void Activate() { windows_.TakeKeys(); }
  void MoveFrame(const RECT &frame) { windows_.MoveFrame(frame); }

  void AddObserver(BrowserObserver &observer) { observers_.push_back(&observer); }
  void RemoveObserver(BrowserObserver &observer);

 private:
  qx::host::engine::Page &Show(std::unique_ptr<qx::host::engine::Page> page);
  qx::host::engine::PageOptions Options() const;
  template <typename Notice>
  void Tell(Notice notice);

  void Unloaded(const qx::com::WString &) override;
  void ContentChanged() override;
  void DialogOpened() override { ContentChanged(); }
  void DialogClosed() override { ContentChanged(); }
  void ViewClicked(const qx::host::engine::MouseInput &input) override;
  void ViewKeys(const std::vector<KeyStroke> &strokes) override;
  void PopupClicked(const qx::host::engine::MouseInput &input) override;

  const BrowserKind kind_;
  const int majorVersion_;
  const qx::host::engine::Delays delays_;
  const std::function<void(const qx::host::engine::PageScriptError &)> scriptErrors_;
  const DWORD processId_;
  ProcessObject &process_;
  qx::host::engine::Engine &engine_;
  qx::host::desktop::PageWindows windows_;
  std::unique_ptr<qx::host::engine::Page> page_;
  qx::com::WString address_;
  std::vector<BrowserObserver *> observers_;
  int loads_ = 0;
  // A page followed later loads only while this lives.
  std::shared_ptr<Browser *> alive_ = std::make_shared<Browser *>(this);
};

}  // namespace qx::host::browsers
