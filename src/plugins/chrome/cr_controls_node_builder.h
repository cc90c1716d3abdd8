// The Chrome controls node builder: the web controls of pages shown in
// Chrome, under the Chrome open-application type, with Chrome's own combo
// and list boxes.
#pragma once
#include "plugins/chrome/chrome_identity.h"
#include "plugins/nodebuilders/browser_controls_node_builder.h"
#include "webcontrols/select/cr_control_combo_box.h"
#include "webcontrols/select/cr_control_list_box.h"

namespace qxOpenApps {

class CqxCrControlsNodeBuilder : public BrowserControlsNodeBuilder<qxOpenAppHook::CqxCrControlComboBox,
                                                                   qxOpenAppHook::CqxCrControlListBox> {
 public:
  CqxCrControlsNodeBuilder() noexcept
      : BrowserControlsNodeBuilder(chrome::kControlsBuilderKey, chrome::kOpenAppType) {}
};

}  // namespace qxOpenApps
