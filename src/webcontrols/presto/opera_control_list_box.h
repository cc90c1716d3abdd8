// A multi-line SELECT element in Presto Opera: the browser draws it as a
// native list whose items are found through accessibility, scrolled into
// view by the mouse wheel while a test is played, and clicked through the
// host's click agent.
#pragma once
#include "qxclickprovider.h"
#include "framework/extender/ctrl_extender.h"
#include "qxcom/object.h"
#include "webcontrols/templates/web_list_box.h"

namespace qxOpenAppHook {

class CqxOperaControlListBox : public CqxWebListBox<CqxOperaControlListBox, CqxOpenAppCtrlExtender> {
 public:
  // A rectangle on the screen, handed out relative to the list box's
  // window; its points are accessible when the browser says so.
  class COptionRectProvider
      : public qx::com::ComObject<qx::com::MultiThreaded, IqxWin32CtrlStdActionsWindow> {
   public:
    COptionRectProvider(HWND window, CqxDispDriver operaObject, const RECT &screenRect) noexcept
        : window_(window), operaObject_(std::move(operaObject)), screenRect_(screenRect) {}

    HWND STDMETHODCALLTYPE GetActionWindow() override { return window_; }
    VARIANT_BOOL STDMETHODCALLTYPE GetActionRect(RECT *rect) override;
    VARIANT_BOOL STDMETHODCALLTYPE IsPointAccessible(LONG x, LONG y) override;

   private:
    HWND window_;
    CqxDispDriver operaObject_;
    RECT screenRect_;
  };

  CqxOperaControlListBox() = default;

  // IqxWebListBoxControl: relative to the list box's top-left corner.
  HRESULT STDMETHODCALLTYPE get_wItemBounds(VARIANT item, IDispatch **bounds) override;

  bool SupportsMultipleSelection() override;
  void ClickItemAt(LONG index, const qx::com::WString &caption, LONG x, LONG y, LONG shift, bool doubleClick,
                   int button) override;
  LONG GetSelectedIndex() override;
  bool IsItemSelected(LONG index) override;
  RECT GetItemRect(LONG index, const qx::com::WString &caption, bool allowScroll) override;
  void GetItemText(qx::com::WString &text, LONG index) override;
  LONG GetItemCount() override;

  // The item's rectangle on the screen, found through the accessibility of
  // window; scrolled into view while the host plays a test.
  RECT GetOptionScreenRect(LONG index, const qx::com::WString &caption, HWND window,
                           const CqxDispDriver &operaObject);

 private:
  // The browser's own object for the element, with the list made visible.
  CqxDispDriver VisibleOperaObject();
  HWND ElementWindow();
  // The item's rectangle relative to the list box's top-left corner.
  RECT OptionListRect(LONG index, const qx::com::WString &caption, const CqxDispDriver &operaObject);
};

}  // namespace qxOpenAppHook
