// The test object of a login dialog: the user name is read from the
// dialog's object and written to the text box "UserName", the password
// written to the text box "Password". The password is never read, logged or
// kept.
#pragma once
#include "qxpagedialogs.h"
#include "webcontrols/pagedialogs/custom_interface_dispatch.h"
#include "webcontrols/pagedialogs/page_dialog_extender.h"

namespace qxOpenAppHook {

class CqxCrAuthDialogExtender : public CqxCrPageDialogExtender,
                                public CustomInterfaceDispatch<IqxAuthDialogProperties> {
 public:
  explicit CqxCrAuthDialogExtender(const GUID &browserType) noexcept
      : CqxCrPageDialogExtender(browserType), CustomInterfaceDispatch(this) {}

  HRESULT STDMETHODCALLTYPE get_wUserName(BSTR *userName) override;
  HRESULT STDMETHODCALLTYPE put_wUserName(BSTR userName) override;
  HRESULT STDMETHODCALLTYPE put_wPassword(BSTR password) override;

 protected:
  void *FindInterface(REFIID iid) noexcept override;
};

}  // namespace qxOpenAppHook
