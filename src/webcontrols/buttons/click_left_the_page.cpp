/*
 * Sorts a failed read by its HRESULT; DISP_E_EXCEPTION alone is too general, so there the text in
 * the details has to match as well.
 */
#include "webcontrols/buttons/click_left_the_page.h"

namespace qxOpenAppHook {

bool ClickLeftThePage(const CqxBadHRInvokeException &failedRead) {
  switch (failedRead.Result()) {
    case RPC_E_DISCONNECTED:
    case DISP_E_MEMBERNOTFOUND:
      return true;
    case DISP_E_EXCEPTION:
      return failedRead.Details().find(
                 OLESTR("This operation was canceled because the method invoke timeout has expired.")) !=
             qx::com::WString::npos;
    default:
      return false;
  }
}

}  // namespace qxOpenAppHook
