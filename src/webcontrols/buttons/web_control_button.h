// The test object of BUTTON elements and of INPUT elements of type button,
// reset and submit.
#pragma once
#include "framework/extender/ctrl_extender.h"
#include "webcontrols/buttons/control_button.h"

namespace qxOpenAppHook {

class CqxWebControlButton : public CqxControlButton<CqxOpenAppCtrlExtender> {
 public:
  void Click() override;
};

}  // namespace qxOpenAppHook
