// The test object of a login dialog: the user name is read from the
// dialog's object and written to the text box "UserName", the password
// written to the text box "Password". The password is never read, logged or
// kept. The members are written once over the browser's page dialog base.
#pragma once
#include <utility>

#include "qxpagedialogs.h"
#include "webcontrols/pagedialogs/custom_interface_dispatch.h"
#include "webcontrols/pagedialogs/page_dialog_extender.h"

namespace qxOpenAppHook {

template <typename DialogBase>
class CqxAuthDialogMembers : public DialogBase, public CustomInterfaceDispatch<IqxAuthDialogProperties> {
 public:
  HRESULT STDMETHODCALLTYPE get_wUserName(BSTR *userName) override {
    return this->ReadDialogText(OLESTR("UserName"), userName);
  }
  HRESULT STDMETHODCALLTYPE put_wUserName(BSTR userName) override {
    return this->WriteTextBox(OLESTR("UserName"), userName);
  }
  HRESULT STDMETHODCALLTYPE put_wPassword(BSTR password) override {
    return this->WriteTextBox(OLESTR("Password"), password);
  }

 protected:
  template <typename... Arguments>
  explicit CqxAuthDialogMembers(Arguments &&...arguments) noexcept
      : DialogBase(std::forward<Arguments>(arguments)...), CustomInterfaceDispatch(this) {}

  void *FindInterface(REFIID iid) noexcept override {
    if (void *custom = this->CustomInterface(iid)) return custom;
    return DialogBase::FindInterface(iid);
  }
};

class CqxCrAuthDialogExtender : public CqxAuthDialogMembers<CqxCrPageDialogExtender> {
 public:
  explicit CqxCrAuthDialogExtender(const GUID &browserType) noexcept : CqxAuthDialogMembers(browserType) {}
};

}  // namespace qxOpenAppHook
