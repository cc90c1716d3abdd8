#include "webcontrols/buttons/web_control_check_box.h"

#include "framework/wait/wait_for_state.h"
#include "webcontrols/buttons/button_reports.h"
#include "webcontrols/buttons/click_left_the_page.h"
#include "webcontrols/buttons/element_click.h"
#include "webcontrols/templates/guarded.h"

namespace qxOpenAppHook {
namespace {

constexpr const OLECHAR *kChecked = OLESTR("checked");

}  // namespace

HRESULT CqxWebControlCheckBox::ClickChecked(VARIANT_BOOL checked) {
  return GuardedMemberOf(this, [&] {
    const bool wanted = checked != VARIANT_FALSE;
    PrepareAction();
    // One element for the whole action: a page that the click replaces
    // shows as failed reads of this element, not as a missing control.
    const CqxDispDriver element = GetNativeDriver();
    if (element.GetBool(kChecked) == wanted) throw CheckBoxAlreadyInState(wanted);
    ClickElement(*this);
    if (!WaitForState(element, wanted)) throw CheckBoxStateNotReached(wanted);
    LogAction(CheckBoxClickedText(), ControlStateChangedText(wanted));
    FinishAction();
    return S_OK;
  });
}

bool CqxWebControlCheckBox::WaitForState(const CqxDispDriver &element, bool wanted) {
  try {
    return WaitForControlState(CheckBoxWaitMessage(), [&] { return element.GetBool(kChecked) == wanted; });
  } catch (const CqxBadHRInvokeException &failedRead) {
    if (ClickLeftThePage(failedRead)) return true;
    throw;
  }
}

}  // namespace qxOpenAppHook
