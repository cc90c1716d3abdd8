// A push button: one click with the left button, logged. Base supplies the
// click.
#pragma once
#include "framework/dispatch/dispatch_multi_impl.h"
#include "qxbuttons.h"
#include "webcontrols/templates/guarded.h"

namespace qxOpenAppHook {

template <typename Base>
class CqxControlButton : public Base, public IDispatchMultiImpl<CqxControlButton<Base>, IqxControlButton> {
 public:
  // IqxControlButton
  HRESULT STDMETHODCALLTYPE ClickButton() override {
    return GuardedMemberOf(this, [&] {
      this->PrepareAction();
      Click();
      this->LogAction(OLESTR("The button was clicked with the left mouse button."), qx::com::WString());
      this->FinishAction();
      return S_OK;
    });
  }

  // The user's click on the control; does not wait.
  virtual void Click() = 0;

 protected:
  CqxControlButton() : IDispatchMultiImpl<CqxControlButton<Base>, IqxControlButton>(this) {}
};

}  // namespace qxOpenAppHook
