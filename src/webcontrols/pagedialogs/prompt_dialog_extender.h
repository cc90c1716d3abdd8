// The test object of a prompt dialog: its message and value are read from
// the dialog's object, the value is written to its text box "Value". The
// members are written once over the browser's page dialog base.
#pragma once
#include <utility>

#include "qxpagedialogs.h"
#include "webcontrols/pagedialogs/custom_interface_dispatch.h"
#include "webcontrols/pagedialogs/page_dialog_extender.h"

namespace qxOpenAppHook {

template <typename DialogBase>
class CqxPromptDialogMembers : public DialogBase, public CustomInterfaceDispatch<IqxPromptDialogProperties> {
 public:
  HRESULT STDMETHODCALLTYPE get_wMessage(BSTR *message) override {
    return this->ReadDialogText(OLESTR("Message"), message);
  }
  // The dialog's own value, which need not be the box's text.
  HRESULT STDMETHODCALLTYPE get_wValue(BSTR *value) override {
    return this->ReadDialogText(OLESTR("Value"), value);
  }
  HRESULT STDMETHODCALLTYPE put_wValue(BSTR value) override {
    return this->WriteTextBox(OLESTR("Value"), value);
  }

 protected:
  template <typename... Arguments>
  explicit CqxPromptDialogMembers(Arguments &&...arguments) noexcept
      : DialogBase(std::forward<Arguments>(arguments)...), CustomInterfaceDispatch(this) {}

  void *FindInterface(REFIID iid) noexcept override {
    if (void *custom = this->CustomInterface(iid)) return custom;
    return DialogBase::FindInterface(iid);
  }
};

class CqxCrPromptDialogExtender : public CqxPromptDialogMembers<CqxCrPageDialogExtender> {
 public:
  explicit CqxCrPromptDialogExtender(const GUID &browserType) noexcept
      : CqxPromptDialogMembers(browserType) {}
};

}  // namespace qxOpenAppHook
