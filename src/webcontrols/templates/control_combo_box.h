// The items of a combo box: selecting one, counting them, their texts and
// the selected index, and the item table offered to checkpoints.
#pragma once
#include "framework/items/ctrl_with_items.h"
#include "webcontrols/templates/control_combo.h"
#include "webcontrols/templates/item_reads.h"
#include "webcontrols/templates/item_table_source.h"

namespace qxOpenAppHook {

template <typename Base>
class CqxControlComboBox : public CqxControlCombo<Base>,
                           public IDispatchMultiImpl<CqxControlComboBox<Base>, IqxControlComboBox>,
                           public CqxCtrlWithItems,
                           public CqxItemTableSource<CqxControlComboBox<Base>> {
 public:
  // IqxControlComboBox
  HRESULT STDMETHODCALLTYPE SelectItem(VARIANT item) override {
    return GuardedMemberOf(this, [&] {
      this->PrepareAction();
      // Opened even when open already: the step then costs no input and no wait.
      this->OpenOrCloseDropDown(true);
      qx::com::WString caption;
      try {
        const LONG index = FindItem(item, caption);
        SelectItemAt(index, caption);
        if (!KeepsDropDownOpen()) this->WaitDropDownState(false);
      } catch (const CqxInvokeException &) {
        // A failure of the closing replaces the first one.
        if (!KeepsDropDownOpen()) this->OpenOrCloseDropDown(false);
        throw;
      }
      this->LogAction(ComboItemSelectedText(caption), qx::com::WString());
      this->FinishAction();
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_wItemCount(LONG *count) override { return ReadItemCount(this, count); }
  HRESULT STDMETHODCALLTYPE get_wItem(LONG index, BSTR *text) override { return ReadItem(this, index, text); }
  HRESULT STDMETHODCALLTYPE get_wSelectedIndex(LONG *index) override {
    return ReadSelectedIndex(this, index);
  }

  // The element's "selectedIndex"; -1 when nothing is selected.
  virtual LONG GetSelectedIndex() = 0;
  // While the list is open: makes the item at index the selected one by user
  // input and leaves the list closing. caption is for messages only.
  virtual void SelectItemAt(LONG index, const qx::com::WString &caption) = 0;
  virtual qx::com::WString GetValueColumnName() { return OLESTR("Items"); }
  // When false, a selection waits for the list to close, and a failed one
  // closes it.
  virtual bool KeepsDropDownOpen() { return false; }

 protected:
  CqxControlComboBox() : IDispatchMultiImpl<CqxControlComboBox<Base>, IqxControlComboBox>(this) {}

  void *FindInterface(REFIID iid) noexcept override {
    if (void *table = this->FindItemTable(iid)) return table;
    return CqxControlCombo<Base>::FindInterface(iid);
  }
};

}  // namespace qxOpenAppHook
