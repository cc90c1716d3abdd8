// The windows of one browser window on the desktop: the frame, the view
// that shows the page, and the pop-up list of the page's selects, all of
// the browser's classes. The pop-up window follows the page's pop-up: shown
// where the page says it opened, hidden when it closes. Input that lands on
// the view or the pop-up goes into the page; Presto's pop-up and view answer
// accessibility requests. Nothing here depends on the engine behind the page.
#pragma once
#include <windows.h>

#include <memory>
#include <vector>

#include "host/desktop/desktop.h"
#include "host/desktop/page_link.h"
#include "host/engine/engine.h"

namespace qx::host::desktop {

struct PageWindowsSetup {
  qx::host::engine::Flavour flavour = qx::host::engine::Flavour::kChrome;
  DWORD ownerId = 0;  // the simulated process
  qx::com::WString title;
  RECT frame{10, 10, 810, 610};  // screen coordinates
};

// Hears of the input that lands on the view or the pop-up list, before the
// page has it; a press on the pop-up is at a point of the pop-up window.
class ViewInputWatcher {
 public:
  virtual void ViewClicked(const qx::host::engine::MouseInput &input) = 0;
  virtual void ViewKeys(const std::vector<KeyStroke> &strokes) = 0;
  virtual void PopupClicked(const qx::host::engine::MouseInput &input) = 0;

 protected:
  ~ViewInputWatcher() = default;
};

class PageWindows final : private qx::host::engine::PageObserver {
 public:
  // Throws std::runtime_error when the system makes no windows.
  PageWindows(std::shared_ptr<Desktop> desktop, PageWindowsSetup setup);
  ~PageWindows();
  PageWindows(const PageWindows &) = delete;
  PageWindows &operator=(const PageWindows &) = delete;

  // Shows the page in the view (placing it there), or nothing.
  void Show(qx::host::engine::Page *page);
  qx::host::engine::Page *Shown() const { return link_->page; }
  // How long the shown page takes to answer the inputs just given.
  DWORD AnswerWait(std::size_t inputs) const;
  // Moves the frame; the view and the page follow.
  void MoveFrame(const RECT &frame);
  // The view takes the keyboard.
  void TakeKeys() { desktop_->SetKeyWindow(view_); }
  // One watcher, or none; it outlives the windows or leaves first.
  void WatchInput(ViewInputWatcher *watcher) { watcher_ = watcher; }

  HWND Frame() const { return frame_; }
  HWND View() const { return view_; }
  HWND Popup() const { return popup_; }

 private:
  class FrameContent;
  class ViewContent;
  class PopupContent;

  void PlacePage();
  void FollowPopup();
  void PopupOpened() override { FollowPopup(); }
  void PopupChanged() override { FollowPopup(); }
  void PopupClosed() override { FollowPopup(); }
  void Unloaded(const qx::com::WString &) override { FollowPopup(); }

  std::shared_ptr<Desktop> desktop_;
  const PageWindowsSetup setup_;
  std::shared_ptr<PageLink> link_;
  std::unique_ptr<FrameContent> frameContent_;
  std::unique_ptr<ViewContent> viewContent_;
  std::unique_ptr<PopupContent> popupContent_;
  HWND frame_ = nullptr;
  HWND view_ = nullptr;
  HWND popup_ = nullptr;
  ViewInputWatcher *watcher_ = nullptr;
};

}  // namespace qx::host::desktop
