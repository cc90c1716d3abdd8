// The Presto controls node builder: the web controls of Presto Opera pages,
// with Presto's own combo and list boxes, driven through the browser's
// native drop-down window and accessibility.
#pragma once
#include "plugins/nodebuilders/browser_controls_node_builder.h"
#include "plugins/opera/opera_engine_node_builder.h"
#include "plugins/opera/opera_identity.h"
#include "webcontrols/presto/opera_control_combo_box.h"
#include "webcontrols/presto/opera_control_list_box.h"

namespace qxOpenApps {

class CqxOperaControlsNodeBuilder
    : public BrowserControlsNodeBuilder<qxOpenAppHook::CqxOperaControlComboBox,
                                        qxOpenAppHook::CqxOperaControlListBox, OperaEngineNodeBuilder> {
 public:
  CqxOperaControlsNodeBuilder() noexcept
      : BrowserControlsNodeBuilder(opera::kPrestoControlsBuilderKey, OperaEngine::kPresto) {}
};

}  // namespace qxOpenApps
