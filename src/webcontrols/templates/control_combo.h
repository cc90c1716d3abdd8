// The text a combo box shows.
#pragma once
#include "webcontrols/templates/control_drop_down.h"

namespace qxOpenAppHook {

template <typename Base>
class CqxControlCombo : public CqxControlDropDown<Base>,
                        public IDispatchMultiImpl<CqxControlCombo<Base>, IqxControlCombo> {
 public:
  // IqxControlCombo
  HRESULT STDMETHODCALLTYPE get_wText(BSTR *text) override {
    if (!text) return E_POINTER;
    *text = nullptr;
    return GuardedMemberOf(this, [&] {
      this->PrepareRead();
      return CopyText(GetDisplayedText(), text);
    });
  }

  // The text of the item at the selected index.
  virtual qx::com::WString GetDisplayedText() = 0;

 protected:
  CqxControlCombo() : IDispatchMultiImpl<CqxControlCombo<Base>, IqxControlCombo>(this) {}
};

}  // namespace qxOpenAppHook
