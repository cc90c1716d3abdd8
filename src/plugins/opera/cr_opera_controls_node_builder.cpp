#include "plugins/opera/cr_opera_controls_node_builder.h"

#include "plugins/opera/opera_identity.h"
#include "webcontrols/select/cr_opera_control_combo_box.h"
#include "webcontrols/select/cr_opera_control_list_box.h"

namespace qxOpenApps {

CqxCrOperaControlsNodeBuilder::CqxCrOperaControlsNodeBuilder() noexcept
    : OperaEngineNodeBuilder(opera::kChromiumControlsBuilderKey, OperaEngine::kChromium) {}

void CqxCrOperaControlsNodeBuilder::CreateComboBox(const GUID &nodeKey, qx::com::ComPtr<IDispatch> &object) {
  CreateControl<qxOpenAppHook::CqxCrOperaControlComboBox, IqxControlComboBox>(nodeKey, object);
}

void CqxCrOperaControlsNodeBuilder::CreateListBox(const GUID &nodeKey, qx::com::ComPtr<IDispatch> &object) {
  CreateControl<qxOpenAppHook::CqxCrOperaControlListBox, IqxControlListBox>(nodeKey, object);
}

}  // namespace qxOpenApps
