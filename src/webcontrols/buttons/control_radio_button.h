// A radio button: a click checks it, and a checked one is left alone. Base
// supplies the checked state and the click.
#pragma once
#include "framework/dispatch/dispatch_multi_impl.h"
#include "framework/wait/wait_for_state.h"
#include "qxbuttons.h"
#include "webcontrols/buttons/button_reports.h"
#include "webcontrols/templates/guarded.h"

namespace qxOpenAppHook {

template <typename Base>
class CqxControlRadioButton : public Base,
                              public IDispatchMultiImpl<CqxControlRadioButton<Base>, IqxControlRadioButton> {
 public:
  // IqxControlRadioButton
  HRESULT STDMETHODCALLTYPE ClickButton() override {
    return GuardedMemberOf(this, [&] {
      this->PrepareAction();
      if (IsChecked()) throw RadioButtonAlreadyChecked();
      Click();
      // A failed read while waiting ends the action as it is: unlike a
      // check box, a radio button that went away did not get checked.
      if (!WaitForControlState(RadioButtonWaitMessage(), [&] { return IsChecked(); }))
        throw RadioButtonStaysUnchecked();
      this->LogAction(RadioButtonClickedText(), ControlStateChangedText(true));
      this->FinishAction();
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_wChecked(VARIANT_BOOL *checked) override {
    if (!checked) return E_POINTER;
    return GuardedMemberOf(this, [&] {
      this->PrepareRead();
      *checked = IsChecked() ? VARIANT_TRUE : VARIANT_FALSE;
      return S_OK;
    });
  }

  virtual bool IsChecked() = 0;
  // The user's click on the control; does not wait.
  virtual void Click() = 0;

 protected:
  CqxControlRadioButton() : IDispatchMultiImpl<CqxControlRadioButton<Base>, IqxControlRadioButton>(this) {}
};

}  // namespace qxOpenAppHook
