/*
 * Maps the login dialog's properties onto the base's two bodies, one reading from the dialog's
 * object and one writing to a text box found by its identifier. FindInterface() asks
 * CustomInterface() first, so a request for IDispatch is answered there and does not reach the
 * base.
 */
#include "webcontrols/pagedialogs/auth_dialog_extender.h"

namespace qxOpenAppHook {

HRESULT CqxCrAuthDialogExtender::get_wUserName(BSTR *userName) {
  return ReadDialogText(OLESTR("UserName"), userName);
}

HRESULT CqxCrAuthDialogExtender::put_wUserName(BSTR userName) {
  return WriteTextBox(OLESTR("UserName"), userName);
}

HRESULT CqxCrAuthDialogExtender::put_wPassword(BSTR password) {
  return WriteTextBox(OLESTR("Password"), password);
}

void *CqxCrAuthDialogExtender::FindInterface(REFIID iid) noexcept {
  if (void *custom = CustomInterface(iid)) return custom;
  return CqxCrPageDialogExtender::FindInterface(iid);
}

}  // namespace qxOpenAppHook
