// A click on a rectangle of a window that no item object describes, such as
// an item of a browser's pop-up list, through a click agent over a fixed
// rectangle.
#pragma once
#include <windows.h>

#include "qxclickprovider.h"
#include "qxcom/object.h"

namespace qxOpenAppHook {

class CqxLazyClicker {
 public:
  // The provider of one fixed rectangle of one window; every point of it may
  // be clicked.
  class CqxLazyClicker_ClickInfoProvider
      : public qx::com::ComObject<qx::com::MultiThreaded, IqxWin32CtrlStdActionsWindow> {
   public:
    CqxLazyClicker_ClickInfoProvider(HWND window, const RECT &rect) noexcept : window_(window), rect_(rect) {}

    HWND STDMETHODCALLTYPE GetActionWindow() override { return window_; }
    VARIANT_BOOL STDMETHODCALLTYPE GetActionRect(RECT *rect) override;
    VARIANT_BOOL STDMETHODCALLTYPE IsPointAccessible(LONG, LONG) override { return VARIANT_TRUE; }

   private:
    HWND window_;
    RECT rect_;
  };

  // Clicks (x, y) of rect in window, (-1, -1) its centre; button 0 left, 1
  // right, 2 middle. With useWindowObject the agent is bound to the node of
  // window: nodeKey when its node shows window, else the node a top-level
  // node finds for window, else no node (the zero key).
  static void ClickRect(const GUID &nodeKey, HWND window, const RECT &rect, LONG x, LONG y, LONG shift,
                        bool doubleClick, int button, bool useWindowObject);
};

}  // namespace qxOpenAppHook
