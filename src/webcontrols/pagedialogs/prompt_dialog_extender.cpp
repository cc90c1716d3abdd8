#include "webcontrols/pagedialogs/prompt_dialog_extender.h"

namespace qxOpenAppHook {

HRESULT CqxCrPromptDialogExtender::get_wMessage(BSTR *message) {
  return ReadDialogText(OLESTR("Message"), message);
}

// The dialog's own value, which need not be the box's text.
HRESULT CqxCrPromptDialogExtender::get_wValue(BSTR *value) { return ReadDialogText(OLESTR("Value"), value); }

HRESULT CqxCrPromptDialogExtender::put_wValue(BSTR value) { return WriteTextBox(OLESTR("Value"), value); }

void *CqxCrPromptDialogExtender::FindInterface(REFIID iid) noexcept {
  if (void *custom = CustomInterface(iid)) return custom;
  return CqxCrPageDialogExtender::FindInterface(iid);
}

}  // namespace qxOpenAppHook
