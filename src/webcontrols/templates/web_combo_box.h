// What every concrete web combo box shares: its item-list separator (";"
// from the start), the joined item texts, the "Value" column and the kind
// word "combo box". Concrete supplies the browser's primitives.
#pragma once
#include "qxwebselect.h"
#include "webcontrols/templates/item_reads.h"
#include "webcontrols/templates/control_combo_box.h"

namespace qxOpenAppHook {

template <typename Concrete, typename Base>
class CqxWebComboBox : public CqxControlComboBox<Base>,
                       public IDispatchMultiImpl<Concrete, IqxWebComboBoxControl> {
 public:
  // IqxWebComboBoxControl
  HRESULT STDMETHODCALLTYPE get_wListSeparator(BSTR *separator) override {
    return ReadListSeparator(this, separator);
  }
  HRESULT STDMETHODCALLTYPE put_wListSeparator(BSTR separator) override {
    return WriteListSeparator(this, separator);
  }
  HRESULT STDMETHODCALLTYPE get_wItemList(BSTR *items) override { return ReadItemList(this, items); }

  qx::com::WString GetValueColumnName() override { return OLESTR("Value"); }
  void GetItemKindName(qx::com::WString &name) override { name = OLESTR("combo box"); }

 protected:
  CqxWebComboBox() : IDispatchMultiImpl<Concrete, IqxWebComboBoxControl>(this) {
    this->SetListSeparator(OLESTR(";"));
  }
};

}  // namespace qxOpenAppHook
