// The test object of INPUT elements of type checkbox: a click to the wanted
// state, waited for in the element's "checked".
#pragma once
#include "framework/dispatch/dispatch_multi_impl.h"
#include "framework/extender/ctrl_extender.h"
#include "qxbuttons.h"

namespace qxOpenAppHook {

class CqxWebControlCheckBox : public CqxOpenAppCtrlExtender,
                              public DualInterfaces<CqxWebControlCheckBox, IqxWebCheckBox> {
 public:
  CqxWebControlCheckBox() : DualInterfaces(this) {}

  // IqxWebCheckBox
  HRESULT STDMETHODCALLTYPE ClickChecked(VARIANT_BOOL checked) override;

 private:
  // Whether the element got the wanted state after the click, within the
  // state-change timeout.
  static bool WaitForState(const CqxDispDriver &element, bool wanted);
};

}  // namespace qxOpenAppHook
