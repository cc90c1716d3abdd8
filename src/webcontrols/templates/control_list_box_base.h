// Left-button clicks on the items of a list box, selecting and unselecting
// items, selecting a set of items, and the item properties, over a base that
// supplies the browser's primitives.
#pragma once
#include <algorithm>
#include <vector>

#include "framework/dispatch/dispatch_multi_impl.h"
#include "framework/items/ctrl_with_items.h"
#include "framework/text/number_text.h"
#include "qxlistbox.h"
#include "webcontrols/templates/all_items_value.h"
#include "webcontrols/templates/guarded.h"
#include "webcontrols/templates/item_reads.h"
#include "webcontrols/templates/item_table_source.h"
#include "webcontrols/templates/list_box_failures.h"
#include "webcontrols/templates/shift_key_text.h"

namespace qxOpenAppHook {

enum ItemClickButton : int { kLeftButton = 0, kRightButton = 1, kMiddleButton = 2 };

template <typename Base>
class CqxControlListBoxBase : public Base,
                              public IDispatchMultiImpl<CqxControlListBoxBase<Base>, IqxControlListBoxBase>,
                              public CqxCtrlWithItems,
                              public CqxItemTableSource<CqxControlListBoxBase<Base>> {
 public:
  // IqxControlListBoxBase
  HRESULT STDMETHODCALLTYPE ClickItem(VARIANT item, LONG shift) override {
    return ClickItemMember(item, kNoPoint, kNoPoint, shift, false, kLeftButton);
  }
  HRESULT STDMETHODCALLTYPE DblClickItem(VARIANT item, LONG shift) override {
    return ClickItemMember(item, kNoPoint, kNoPoint, shift, true, kLeftButton);
  }
  HRESULT STDMETHODCALLTYPE ClickItemXY(VARIANT item, LONG x, LONG y, LONG shift) override {
    return ClickItemMember(item, x, y, shift, false, kLeftButton, true);
  }
  HRESULT STDMETHODCALLTYPE DblClickItemXY(VARIANT item, LONG x, LONG y, LONG shift) override {
    return ClickItemMember(item, x, y, shift, true, kLeftButton, true);
  }
  HRESULT STDMETHODCALLTYPE SelectItem(VARIANT item, VARIANT_BOOL select) override {
    return GuardedMemberOf(this, [&] {
      this->PrepareAction();
      const bool selected = select != VARIANT_FALSE;
      if (ListBoxIntegerOf(item) == -1) {
        if (GetItemCount() == 0) return S_OK;
        if (selected && !SupportsMultipleSelection()) throw NoMultipleSelection();
        SetAllSelected(selected);
        this->LogAction(AllListItemsSelectedText(selected), qx::com::WString());
      } else {
        qx::com::WString caption;
        const LONG index = FindItem(item, caption);
        if (IsItemSelected(index) == selected) throw ListItemAlreadyInState(caption, selected);
        if (SupportsMultipleSelection()) {
          ClickItemAt(index, caption, kNoPoint, kNoPoint, skCtrl, false, kLeftButton);
        } else if (selected) {
          ClickItemAt(index, caption, kNoPoint, kNoPoint, skNoShift, false, kLeftButton);
        } else {
          SetAllSelected(false);
        }
        this->LogAction(ListItemSelectedText(caption, selected), qx::com::WString());
      }
      this->FinishAction();
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE MultiSelect(VARIANT items) override {
    return GuardedMemberOf(this, [&] {
      this->PrepareAction();
      if (!SupportsMultipleSelection()) throw NoMultipleSelection();
      const std::vector<LONG> wanted = ParseItemList(items);
      qx::com::WString selectedItems;
      const LONG count = GetItemCount();
      for (LONG i = 0; i < count; ++i) {
        const bool want = std::find(wanted.begin(), wanted.end(), i) != wanted.end();
        if (IsItemSelected(i) != want)
          ClickItemAt(i, DecimalText(i), kNoPoint, kNoPoint, skCtrl, false, kLeftButton);
        if (!want) continue;
        qx::com::WString text;
        GetItemText(text, i);
        selectedItems.append(OLESTR("\r\n")).append(text);
      }
      this->LogAction(SelectionChangedText(), SelectionChangedDetails(selectedItems));
      this->FinishAction();
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_wItemCount(LONG *count) override { return ReadItemCount(this, count); }
  HRESULT STDMETHODCALLTYPE get_wItem(LONG index, BSTR *text) override { return ReadItem(this, index, text); }
  HRESULT STDMETHODCALLTYPE get_wSelected(VARIANT item, VARIANT_BOOL *selected) override {
    if (!selected) return E_POINTER;
    return GuardedMemberOf(this, [&] {
      this->PrepareRead();
      qx::com::WString caption;
      *selected = IsItemSelected(FindItem(item, caption)) ? VARIANT_TRUE : VARIANT_FALSE;
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_wSelectedIndex(LONG *index) override {
    return ReadSelectedIndex(this, index);
  }

  // The element's "multiple" property.
  virtual bool SupportsMultipleSelection() = 0;
  // Brings every item to selected.
  virtual void SetAllSelected(bool selected) = 0;
  // Clicks (or double-clicks) the item at index; (x, y) is relative to the
  // item's top-left corner, (-1, -1) the click agent's default point. shift
  // goes to the click unchanged; button 0 left, 1 right, 2 middle. Fails,
  // before any input, on a disabled option or a point outside the item.
  virtual void ClickItemAt(LONG index, const qx::com::WString &caption, LONG x, LONG y, LONG shift,
                           bool doubleClick, int button) = 0;
  // The element's "selectedIndex".
  virtual LONG GetSelectedIndex() = 0;
  // The "selected" property of the option at index.
  virtual bool IsItemSelected(LONG index) = 0;
  virtual qx::com::WString GetValueColumnName() { return OLESTR("Items"); }

 protected:
  static constexpr LONG kNoPoint = -1;

  CqxControlListBoxBase() : IDispatchMultiImpl<CqxControlListBoxBase<Base>, IqxControlListBoxBase>(this) {}

  void *FindInterface(REFIID iid) noexcept override {
    if (void *table = this->FindItemTable(iid)) return table;
    return Base::FindInterface(iid);
  }

  // Every click member: the item, the click, and an entry naming the button
  // and the shift keys (and the point, for the members that take one).
  HRESULT ClickItemMember(const VARIANT &item, LONG x, LONG y, LONG shift, bool doubleClick, int button,
                          bool atPoint = false) {
    return GuardedMemberOf(this, [&] {
      this->PrepareAction();
      qx::com::WString caption;
      const LONG index = FindItem(item, caption);
      ClickItemAt(index, caption, x, y, shift, doubleClick, button);
      this->LogAction(ListItemClickedText(caption, doubleClick, button),
                      atPoint ? ListClickAtPointDetails(x, y, shift) : ListClickDetails(shift));
      this->FinishAction();
      return S_OK;
    });
  }

  static qx::com::WString DecimalText(LONG value) {
    qx::com::WString text;
    AppendDecimal(text, value);
    return text;
  }
};

}  // namespace qxOpenAppHook
