// Opening and closing a drop-down list and telling whether it is open, over
// a base that supplies the browser's primitives.
#pragma once
#include "framework/dispatch/dispatch_multi_impl.h"
#include "framework/wait/wait_for_state.h"
#include "qxcombobox.h"
#include "webcontrols/templates/drop_down_failures.h"
#include "webcontrols/templates/guarded.h"

namespace qxOpenAppHook {

template <typename Base>
class CqxControlDropDown : public Base,
                           public IDispatchMultiImpl<CqxControlDropDown<Base>, IqxControlDropDown> {
 public:
  // IqxControlDropDown
  HRESULT STDMETHODCALLTYPE OpenDropDown() override { return ChangeDropDown(true); }
  HRESULT STDMETHODCALLTYPE CloseDropDown() override { return ChangeDropDown(false); }
  HRESULT STDMETHODCALLTYPE get_wIsDropDownOpen(VARIANT_BOOL *open) override {
    if (!open) return E_POINTER;
    return GuardedMemberOf(this, [&] {
      this->PrepareRead();
      *open = IsDropDownOpen() ? VARIANT_TRUE : VARIANT_FALSE;
      return S_OK;
    });
  }

  // Whether the element's list is shown on screen.
  virtual bool IsDropDownOpen() = 0;
  // The user input that opens or closes the list; nothing when it already
  // is so. Does not wait.
  virtual void SetDropDownOpen(bool open) = 0;
  // Until IsDropDownOpen equals open, within the state-change timeout; the
  // first look comes before any sleep.
  virtual void WaitDropDownState(bool open) {
    if (!WaitForControlState(DropDownWaitMessage(open), [&] { return IsDropDownOpen() == open; })) {
      throw DropDownStateNotReached(open);
    }
  }

 protected:
  CqxControlDropDown() : IDispatchMultiImpl<CqxControlDropDown<Base>, IqxControlDropDown>(this) {}

  // Opening prepares the host's input target first; closing does not.
  void OpenOrCloseDropDown(bool open) {
    if (open) this->PrepareInput();
    SetDropDownOpen(open);
    WaitDropDownState(open);
  }

 private:
  HRESULT ChangeDropDown(bool open) {
    return GuardedMemberOf(this, [&] {
      this->PrepareAction();
      if (IsDropDownOpen() == open) throw DropDownAlreadyInState(open);
      OpenOrCloseDropDown(open);
      this->LogAction(DropDownActionText(open), qx::com::WString());
      this->FinishAction();
      return S_OK;
    });
  }
};

}  // namespace qxOpenAppHook
