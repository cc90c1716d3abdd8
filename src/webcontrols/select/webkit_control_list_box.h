// A multi-line SELECT element of a WebKit- or Chromium-based browser, drawn
// inside the page: its items are found by hit-testing the page, scrolled
// into view when needed, and clicked through the host's click agent.
#pragma once
#include "qxclickprovider.h"
#include "qxcom/object.h"
#include "webcontrols/select/webkit_control_select.h"
#include "webcontrols/templates/web_list_box.h"

namespace qxOpenAppHook {

class CqxWebKitControlListBox : public CqxWebListBox<CqxWebKitControlListBox, CqxWebKitControlSelect> {
 public:
  // The rectangle of an item, given relative to the element, as the click
  // agent wants it: relative to the browser window that shows the element.
  class CItemOffsetRectProvider
      : public qx::com::ComObject<qx::com::MultiThreaded, IqxWin32CtrlStdActionsWindow> {
   public:
    CItemOffsetRectProvider(const RECT &item, qx::com::ComPtr<IqxNode> node) noexcept
        : item_(item), node_(std::move(node)) {}

    HWND STDMETHODCALLTYPE GetActionWindow() override;
    VARIANT_BOOL STDMETHODCALLTYPE GetActionRect(RECT *rect) override;
    VARIANT_BOOL STDMETHODCALLTYPE IsPointAccessible(LONG, LONG) override { return VARIANT_TRUE; }

   private:
    RECT item_;
    qx::com::ComPtr<IqxNode> node_;
  };

  bool SupportsMultipleSelection() override { return IsMultiple(); }
  void ClickItemAt(LONG index, const qx::com::WString &caption, LONG x, LONG y, LONG shift, bool doubleClick,
                   int button) override;
  LONG GetSelectedIndex() override { return SelectedOptionIndex(); }
  bool IsItemSelected(LONG index) override { return IsOptionSelected(index); }
  // The open-application type of the browser, under which the node keeps
  // the extension that scrolls the page.
  virtual GUID GetOwnerTypeId() = 0;
  // Found by hit-testing the page; relative to the element, right and
  // bottom the first pixels outside the item.
  RECT GetItemRect(LONG index, const qx::com::WString &caption, bool allowScroll) override;

  void GetItemText(qx::com::WString &text, LONG index) override { text = OptionText(index); }
  LONG GetItemCount() override { return OptionCount(); }

 protected:
  CqxWebKitControlListBox() = default;

  // Scrolls the page until the element's centre can be clicked, through the
  // browser's node extension.
  void MakeElementVisible();

 private:
  // Writes the selected index back when it moved.
  void RestoreSelectedIndex(LONG selected) noexcept;
};

}  // namespace qxOpenAppHook
