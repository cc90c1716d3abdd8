// The test object of INPUT elements of type radio: its state is the
// element's "checked".
#pragma once
#include "framework/extender/ctrl_extender.h"
#include "webcontrols/buttons/control_radio_button.h"

namespace qxOpenAppHook {

class CqxWebControlRadioButton : public CqxControlRadioButton<CqxOpenAppCtrlExtender> {
 public:
  bool IsChecked() override;
  void Click() override;
};

}  // namespace qxOpenAppHook
