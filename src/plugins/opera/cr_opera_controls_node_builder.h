// The Chromium-based Opera controls node builder: the web controls of
// Chromium Opera pages, with the WebKit combo and list boxes in their Opera
// form.
#pragma once
#include "plugins/nodebuilders/browser_controls_node_builder.h"
#include "plugins/opera/opera_engine_node_builder.h"
#include "plugins/opera/opera_identity.h"
#include "webcontrols/select/cr_opera_control_combo_box.h"
#include "webcontrols/select/cr_opera_control_list_box.h"

namespace qxOpenApps {

class CqxCrOperaControlsNodeBuilder
    : public BrowserControlsNodeBuilder<qxOpenAppHook::CqxCrOperaControlComboBox,
                                        qxOpenAppHook::CqxCrOperaControlListBox, OperaEngineNodeBuilder> {
 public:
  CqxCrOperaControlsNodeBuilder() noexcept
      : BrowserControlsNodeBuilder(opera::kChromiumControlsBuilderKey, OperaEngine::kChromium) {}
};

}  // namespace qxOpenApps
