// The test object of INPUT elements of type text, password and search, and
// of INPUT elements without a type: the text written as a property, or
// entered as an action that a read-only element refuses.
#pragma once
#include "framework/dispatch/dispatch_multi_impl.h"
#include "framework/extender/ctrl_extender.h"
#include "qxeditbox.h"

namespace qxOpenAppHook {

class CqxWebControlTextBox
    : public CqxOpenAppCtrlExtender,
      public DualInterfaces<CqxWebControlTextBox, IqxGenericEditboxProperties, IqxGenericEditboxActions> {
 public:
  CqxWebControlTextBox() : DualInterfaces(this) {}

  // IqxGenericEditboxProperties: the element's "value", written without an
  // action entry.
  HRESULT STDMETHODCALLTYPE put_wText(BSTR text) override;
  HRESULT STDMETHODCALLTYPE get_wText(BSTR *text) override;
  // IqxGenericEditboxActions
  HRESULT STDMETHODCALLTYPE SetText(BSTR text) override;
};

}  // namespace qxOpenAppHook
