// The Safari controls node builder: the web controls of pages shown in
// Safari, under the Safari open-application type, with Safari's own combo
// and list boxes.
#pragma once
#include "plugins/nodebuilders/browser_controls_node_builder.h"
#include "plugins/safari/safari_identity.h"
#include "webcontrols/select/safari_control_combo_box.h"
#include "webcontrols/select/safari_control_list_box.h"

namespace qxOpenApps {

class CqxSafariControlsNodeBuilder
    : public BrowserControlsNodeBuilder<qxOpenAppHook::CqxSafariControlComboBox,
                                        qxOpenAppHook::CqxSafariControlListBox> {
 public:
  CqxSafariControlsNodeBuilder() noexcept
      : BrowserControlsNodeBuilder(safari::kControlsBuilderKey, safari::kOpenAppType) {}
};

}  // namespace qxOpenApps
