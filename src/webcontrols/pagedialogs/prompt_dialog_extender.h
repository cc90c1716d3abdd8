// The test object of a prompt dialog: its message and value are read from
// the dialog's object, the value is written to its text box "Value".
#pragma once
#include "qxpagedialogs.h"
#include "webcontrols/pagedialogs/custom_interface_dispatch.h"
#include "webcontrols/pagedialogs/page_dialog_extender.h"

namespace qxOpenAppHook {

class CqxCrPromptDialogExtender : public CqxCrPageDialogExtender,
                                  public CustomInterfaceDispatch<IqxPromptDialogProperties> {
 public:
  explicit CqxCrPromptDialogExtender(const GUID &browserType) noexcept
      : CqxCrPageDialogExtender(browserType), CustomInterfaceDispatch(this) {}

  HRESULT STDMETHODCALLTYPE get_wMessage(BSTR *message) override;
  HRESULT STDMETHODCALLTYPE get_wValue(BSTR *value) override;
  HRESULT STDMETHODCALLTYPE put_wValue(BSTR value) override;

 protected:
  void *FindInterface(REFIID iid) noexcept override;
};

}  // namespace qxOpenAppHook
