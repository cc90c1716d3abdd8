#include "plugins/opera/opera_controls_node_builder.h"

#include "plugins/opera/opera_identity.h"
#include "webcontrols/presto/opera_control_combo_box.h"
#include "webcontrols/presto/opera_control_list_box.h"

namespace qxOpenApps {

CqxOperaControlsNodeBuilder::CqxOperaControlsNodeBuilder() noexcept
    : OperaEngineNodeBuilder(opera::kPrestoControlsBuilderKey, OperaEngine::kPresto) {}

void CqxOperaControlsNodeBuilder::CreateComboBox(const GUID &nodeKey, qx::com::ComPtr<IDispatch> &object) {
  CreateControl<qxOpenAppHook::CqxOperaControlComboBox, IqxControlComboBox>(nodeKey, object);
}

void CqxOperaControlsNodeBuilder::CreateListBox(const GUID &nodeKey, qx::com::ComPtr<IDispatch> &object) {
  CreateControl<qxOpenAppHook::CqxOperaControlListBox, IqxControlListBox>(nodeKey, object);
}

}  // namespace qxOpenApps
