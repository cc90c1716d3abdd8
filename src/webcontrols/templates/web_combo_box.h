// What every concrete web combo box shares: its item-list separator (";"
// from the start), the joined item texts, the "Value" column and the kind
// word "combo box". Concrete supplies the browser's primitives.
#pragma once
#include "qxwebselect.h"
#include "webcontrols/templates/control_combo_box.h"

namespace qxOpenAppHook {

template <typename Concrete, typename Base>
class CqxWebComboBox : public CqxControlComboBox<Base>,
                       public IDispatchMultiImpl<Concrete, IqxWebComboBoxControl> {
 public:
  // IqxWebComboBoxControl
  HRESULT STDMETHODCALLTYPE get_wListSeparator(BSTR *separator) override {
    if (!separator) return E_POINTER;
    *separator = nullptr;
    return GuardedMemberOf(this, [&] {
      this->PrepareRead();
      return CopyText(this->ListSeparator(), separator);
    });
  }
  HRESULT STDMETHODCALLTYPE put_wListSeparator(BSTR separator) override {
    return GuardedMemberOf(this, [&] {
      this->PrepareWrite();
      this->SetListSeparator(qx::com::WString(separator ? separator : OLESTR(""), SysStringLen(separator)));
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_wItemList(BSTR *items) override {
    if (!items) return E_POINTER;
    *items = nullptr;
    return GuardedMemberOf(this, [&] {
      this->PrepareRead();
      return CopyText(this->GetAllItemsText(), items);
    });
  }

  qx::com::WString GetValueColumnName() override { return OLESTR("Value"); }
  void GetItemKindName(qx::com::WString &name) override { name = OLESTR("combo box"); }

 protected:
  CqxWebComboBox() : IDispatchMultiImpl<Concrete, IqxWebComboBoxControl>(this) {
    this->SetListSeparator(OLESTR(";"));
  }
};

}  // namespace qxOpenAppHook
