/*
 * Makes the frame, view and pop-up windows of one browser and joins them to whichever page is
 * shown. Each window has a content object that draws it and passes its input on; it holds a
 * reference back to PageWindows and asks for the page at the time of each call, so the windows
 * stay while pages change. Show() moves the link and the observer from the old page to the new
 * one. Notices from the page come back through FollowPopup(), which keeps the pop-up window in
 * step with the page's list.
 */
#include "host/desktop/page_windows.h"

#include <oleacc.h>

#include <stdexcept>

#include "host/desktop/browser_classes.h"
#include "host/desktop/presto_accessibility.h"
#include "host/input/key_syntax.h"

namespace qx::host::desktop {

using qx::host::engine::Flavour;
using qx::host::engine::MouseInput;
using qx::host::engine::Page;
using qx::host::render::Area;
using qx::host::render::Palette;
using qx::host::render::Picture;

namespace {

SIZE SizeOf(HWND window) {
  // Stays all zero when the window is gone, so the size is then 0 by 0.
  RECT rect{};
  GetWindowRect(window, &rect);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

bool AsksForWindowObject(UINT message, LPARAM lParam) {
  // The object identifier is 32 bits wide, so the upper half of a 64-bit lParam is dropped before
  // comparing.
  return message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_WINDOW;
}

LRESULT Hand(const qx::com::ComPtr<AccessibleNode> &object, WPARAM wParam) {
  // The result must go back as the message's answer; the system holds what references it needs, so
  // the caller's may end here.
  return LresultFromObject(IID_IAccessible, wParam, static_cast<IAccessible *>(object.Get()));
}

}  // namespace

class PageWindows::FrameContent final : public WindowContent {
 public:
  explicit FrameContent(PageWindows &windows) : windows_(windows) {}
  Picture Draw(const Palette &colours) override {
    const SIZE size = SizeOf(windows_.frame_);
    Picture picture(size.cx, size.cy, colours.face);
    picture.Frame(Area{0, 0, size.cx, size.cy}, colours.border);
    return picture;
  }
  DWORD OwnerId() const override { return windows_.setup_.ownerId; }
  // The frame takes no input itself; a click on it gives the keyboard to the view.
  HWND KeyWindow() const override { return windows_.view_; }

 private:
  PageWindows &windows_;
};

class PageWindows::ViewContent final : public WindowContent {
 public:
  explicit ViewContent(PageWindows &windows) : windows_(windows) {}
  Picture Draw(const Palette &colours) override {
    const SIZE size = SizeOf(windows_.view_);
    if (Page *page = windows_.Shown()) return page->Capture({0, 0, size.cx, size.cy}, colours);
    return Picture(size.cx, size.cy, colours.window);
  }
  DWORD OwnerId() const override { return windows_.setup_.ownerId; }
  HWND KeyWindow() const override { return windows_.view_; }
  void Click(const MouseInput &input) override {
    Page *page = windows_.Shown();
    if (!page) return;
    if (windows_.watcher_) windows_.watcher_->ViewClicked(input);
    page->Click(input);
  }
  void Wheel(POINT at, int notches) override {
    if (Page *page = windows_.Shown()) page->Wheel({at.x, at.y}, notches);
  }
  DWORD AnswerWait(std::size_t inputs) const override { return windows_.AnswerWait(inputs); }
  void Keys(const std::vector<KeyStroke> &strokes) override {
    // The watcher gets all strokes at once, before the page has the first.
    if (windows_.watcher_ && windows_.Shown()) windows_.watcher_->ViewKeys(strokes);
    // The page is looked up again for each stroke, as one key may make the window show another
    // page or none; the remaining strokes follow that change.
    for (const KeyStroke &stroke : strokes)
      if (Page *page = windows_.Shown()) page->Keys(KeyTextOf(stroke));
  }
  bool Answer(UINT message, WPARAM wParam, LPARAM lParam, LRESULT *answer) override {
    // The tree is built anew for each request, on the link of the page shown now. False leaves the
    // other flavours to the system's default.
    if (windows_.setup_.flavour != Flavour::kPrestoOpera || !AsksForWindowObject(message, lParam))
      return false;
    *answer = Hand(PageAccessibility(windows_.link_, windows_.view_), wParam);
    return true;
  }

 private:
  PageWindows &windows_;
};

class PageWindows::PopupContent final : public WindowContent {
 public:
  explicit PopupContent(PageWindows &windows) : windows_(windows) {}
  Picture Draw(const Palette &colours) override {
    Page *page = windows_.Shown();
    // A drawing asked for while no list is open gets a blank picture.
    if (page && page->Popup()) return page->CapturePopup(colours);
    const SIZE size = SizeOf(windows_.popup_);
    return Picture(size.cx, size.cy, colours.window);
  }
  DWORD OwnerId() const override { return windows_.setup_.ownerId; }
  HWND KeyWindow() const override { return windows_.view_; }
  void Click(const MouseInput &input) override {
    Page *page = windows_.Shown();
    if (!page) return;
    if (windows_.watcher_) windows_.watcher_->PopupClicked(input);
    page->ClickPopup(input.at);
  }
  DWORD AnswerWait(std::size_t inputs) const override { return windows_.AnswerWait(inputs); }
  bool Answer(UINT message, WPARAM wParam, LPARAM lParam, LRESULT *answer) override {
    if (windows_.setup_.flavour != Flavour::kPrestoOpera || !AsksForWindowObject(message, lParam))
      return false;
    *answer = Hand(PopupAccessibility(windows_.link_, windows_.popup_), wParam);
    return true;
  }
  // Read from the window, not from the page; FollowPopup() makes the two agree.
  LONG PopupState() const override { return IsWindowVisible(windows_.popup_) ? kPopupShown : kNoPopupShown; }

 private:
  PageWindows &windows_;
};

// The contents exist before the windows because CreateWindowFor takes them by reference. The link
// starts without a page, so Shown() answers null until the first Show().
PageWindows::PageWindows(std::shared_ptr<Desktop> desktop, PageWindowsSetup setup)
    : desktop_(std::move(desktop)),
      setup_(std::move(setup)),
      link_(std::make_shared<PageLink>()),
      frameContent_(std::make_unique<FrameContent>(*this)),
      viewContent_(std::make_unique<ViewContent>(*this)),
      popupContent_(std::make_unique<PopupContent>(*this)) {
  const BrowserClasses &classes = ClassesOf(setup_.flavour);
  frame_ = desktop_->CreateWindowFor(
      {classes.frame, setup_.title, WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 0, setup_.frame,
       nullptr},
      *frameContent_);
  RECT client{};
  if (frame_) GetClientRect(frame_, &client);
  // Each window is made only if the one before it was, so a null popup_ below stands for a failure
  // of any of the three.
  view_ = frame_
              ? desktop_->CreateWindowFor(
                    {classes.pageView, OLESTR(""), WS_CHILD | WS_VISIBLE, 0, client, frame_}, *viewContent_)
              : nullptr;
  // Owned by the frame, so it stays above it; hidden until a list opens.
  popup_ = view_
               ? desktop_->CreateWindowFor({classes.popup, classes.popupText, WS_POPUP | WS_BORDER,
                                            WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, RECT{0, 0, 10, 10}, frame_},
                                           *popupContent_)
               : nullptr;
  if (!popup_) {
    // A constructor that throws does not reach the destructor, so the frame has to go here.
    desktop_->DestroyWindowOf(frame_);
    throw std::runtime_error("the desktop made no windows for the browser");
  }
}

PageWindows::~PageWindows() {
  // First, while the pop-up window still exists, since this hides it; it also takes the observer
  // off a page that may live longer than the windows.
  Show(nullptr);
  desktop_->DestroyWindowOf(popup_);
  desktop_->DestroyWindowOf(frame_);
}

void PageWindows::Show(Page *page) {
  // The old page is called here, so it must still be alive: show another page or none before
  // destroying it.
  if (link_->page) link_->page->RemoveObserver(*this);
  // Objects handed out for the old page see it gone.
  link_->page = nullptr;
  // A new link rather than the old one refilled: accessible objects that still hold the old link
  // would otherwise look up their old element ids in the new page.
  link_ = std::make_shared<PageLink>();
  link_->page = page;
  if (page) {
    page->AddObserver(*this);
    PlacePage();
  }
  // Also hides a list left open by the old page, or shows one the new page already has open.
  FollowPopup();
}

DWORD PageWindows::AnswerWait(std::size_t inputs) const {
  const Page *page = link_->page;
  return page ? page->AnswerWait(inputs) : qx::host::engine::WindowAnswerTime(inputs);
}

void PageWindows::MoveFrame(const RECT &frame) {
  // MoveWindow takes a width and height: a frame of 10, 10, 810, 610 becomes 800 by 600.
  MoveWindow(frame_, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, TRUE);
  RECT client{};
  GetClientRect(frame_, &client);
  MoveWindow(view_, 0, 0, client.right, client.bottom, TRUE);
  // Needed even when the size is unchanged, as the view's origin on the screen has moved. It comes
  // last because it reads the view's new rectangle.
  PlacePage();
}

void PageWindows::PlacePage() {
  Page *page = Shown();
  if (!page) return;
  RECT view{};
  GetWindowRect(view_, &view);
  qx::host::engine::Placement placement;
  placement.viewOrigin = {view.left, view.top};
  placement.viewWidth = view.right - view.left;
  placement.viewHeight = view.bottom - view.top;
  placement.screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  page->Place(placement);
}

void PageWindows::FollowPopup() {
  Page *page = Shown();
  // An unloaded page counts as one without a list and is not asked for it.
  const auto state = page && !page->Unloaded() ? page->Popup() : std::nullopt;
  if (!state) {
    ShowWindow(popup_, SW_HIDE);
    return;
  }
  const auto &at = state->screen;
  // The page gives screen coordinates, which a top-level pop-up takes as they are. Without
  // activation the browser keeps the focus while its list is open.
  SetWindowPos(popup_, HWND_TOP, at.left, at.top, at.Width(), at.Height(), SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

}  // namespace qx::host::desktop
