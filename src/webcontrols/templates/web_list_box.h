// What every concrete web list box shares: its item-list separator (";"
// from the start), the joined item texts, the selected items, the bounds of
// an item, an integer item list read as that one index, selecting all items
// by Control-clicks, the "Value" column and the kind word "listbox".
// Concrete supplies the browser's primitives.
#pragma once
#include <windows.h>

#include "qxwebselect.h"
#include "webcontrols/templates/item_reads.h"
#include "webcontrols/templates/bounds.h"
#include "webcontrols/templates/control_list_box.h"

namespace qxOpenAppHook {

template <typename Concrete, typename Base>
class CqxWebListBox : public CqxControlListBox<Base>,
                      public IDispatchMultiImpl<Concrete, IqxWebListBoxControl> {
 public:
  // IqxWebListBoxControl
  HRESULT STDMETHODCALLTYPE get_wListSeparator(BSTR *separator) override {
    return ReadListSeparator(this, separator);
  }
  HRESULT STDMETHODCALLTYPE put_wListSeparator(BSTR separator) override {
    return WriteListSeparator(this, separator);
  }
  HRESULT STDMETHODCALLTYPE get_wItemList(BSTR *items) override { return ReadItemList(this, items); }
  HRESULT STDMETHODCALLTYPE get_wSelectedItems(BSTR *items) override {
    if (!items) return E_POINTER;
    *items = nullptr;
    return GuardedMemberOf(this, [&] {
      this->PrepareRead();
      qx::com::WString joined;
      bool first = true;
      const LONG count = this->GetItemCount();
      for (LONG i = 0; i < count; ++i) {
        if (!this->IsItemSelected(i)) continue;
        qx::com::WString text;
        this->GetItemText(text, i);
        if (!first) joined.append(this->ListSeparator());
        joined.append(text);
        first = false;
      }
      return CopyText(joined, items);
    });
  }
  HRESULT STDMETHODCALLTYPE get_wItemBounds(VARIANT item, IDispatch **bounds) override {
    if (!bounds) return E_POINTER;
    *bounds = nullptr;
    return GuardedMemberOf(this, [&] {
      this->PrepareRead();
      qx::com::WString caption;
      const LONG index = this->FindItem(item, caption);
      CreateBounds(GetItemRect(index, caption, false), bounds);
      return S_OK;
    });
  }

  // An integer is a list of that one index.
  HRESULT STDMETHODCALLTYPE MultiSelect(VARIANT items) override {
    const std::optional<LONG> index = ListBoxIntegerOf(items);
    if (!index) return CqxControlListBox<Base>::MultiSelect(items);
    SAFEARRAY *single = SafeArrayCreateVector(VT_VARIANT, 0, 1);
    if (!single) return E_OUTOFMEMORY;
    LONG position = 0;
    qx::com::Variant element = qx::com::Variant::Int(*index);
    HRESULT hr = SafeArrayPutElement(single, &position, &element);
    if (SUCCEEDED(hr)) {
      VARIANT list;
      VariantInit(&list);
      list.vt = VT_ARRAY | VT_VARIANT;
      list.parray = single;
      hr = CqxControlListBox<Base>::MultiSelect(list);
    }
    (void)SafeArrayDestroy(single);
    return hr;
  }

  // Control-clicks, one by one, every item whose selection differs; a
  // single-selection list box has no way to do so, not even to unselect.
  void SetAllSelected(bool selected) override {
    if (!this->SupportsMultipleSelection()) throw NoMultipleSelection();
    const LONG count = this->GetItemCount();
    for (LONG i = 0; i < count; ++i) {
      if (this->IsItemSelected(i) != selected) {
        this->ClickItemAt(i, this->DecimalText(i), this->kNoPoint, this->kNoPoint, skCtrl, false,
                          kLeftButton);
      }
    }
  }

  qx::com::WString GetValueColumnName() override { return OLESTR("Value"); }
  void GetItemKindName(qx::com::WString &name) override { name = OLESTR("listbox"); }

  // The item's rectangle, as the browser family gives it; caption is for
  // messages, and the list may scroll to bring the item into view when
  // allowScroll is true.
  virtual RECT GetItemRect(LONG index, const qx::com::WString &caption, bool allowScroll) = 0;

 protected:
  CqxWebListBox() : IDispatchMultiImpl<Concrete, IqxWebListBoxControl>(this) {
    this->SetListSeparator(OLESTR(";"));
  }
};

}  // namespace qxOpenAppHook
