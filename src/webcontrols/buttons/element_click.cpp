/*
 * Resolves the control's node first, so a missing node throws before any click is sent.
 */
#include "webcontrols/buttons/element_click.h"

namespace qxOpenAppHook {

void ClickElement(CqxOpenAppCtrlExtender &control) {
  qx::com::ComPtr<IqxNode> node = control.GetNodeObjectOrThrow();
  control.ClickNative(node.Get());
}

}  // namespace qxOpenAppHook
