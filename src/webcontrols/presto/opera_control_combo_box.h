// A single-line SELECT element in Presto Opera: its list opens in the
// browser's native window, where the item is chosen by keys and clicked at
// the place accessibility gives for it.
#pragma once
#include "qxclickprovider.h"
#include "framework/extender/ctrl_extender.h"
#include "qxcom/object.h"
#include "webcontrols/templates/web_combo_box.h"

namespace qxOpenAppHook {

class CqxOperaControlComboBox : public CqxWebComboBox<CqxOperaControlComboBox, CqxOpenAppCtrlExtender> {
 public:
  // The rectangle of an option in the open list, relative to the list's
  // window.
  class COptionRectProvider
      : public qx::com::ComObject<qx::com::MultiThreaded, IqxWin32CtrlStdActionsWindow> {
   public:
    COptionRectProvider(HWND dropDown, CqxDispDriver option) noexcept
        : dropDown_(dropDown), option_(std::move(option)) {}

    HWND STDMETHODCALLTYPE GetActionWindow() override { return dropDown_; }
    VARIANT_BOOL STDMETHODCALLTYPE GetActionRect(RECT *rect) override;
    VARIANT_BOOL STDMETHODCALLTYPE IsPointAccessible(LONG, LONG) override { return VARIANT_TRUE; }

   private:
    HWND dropDown_;
    CqxDispDriver option_;
  };

  CqxOperaControlComboBox() = default;

  bool IsDropDownOpen() override;
  void SetDropDownOpen(bool open) override;
  qx::com::WString GetDisplayedText() override;
  LONG GetSelectedIndex() override;
  void SelectItemAt(LONG index, const qx::com::WString &caption) override;
  void GetItemText(qx::com::WString &text, LONG index) override;
  LONG GetItemCount() override;

  // The browser's window of the open list, or 0.
  HWND FindPopup();
};

}  // namespace qxOpenAppHook
