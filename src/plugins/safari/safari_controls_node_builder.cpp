#include "plugins/safari/safari_controls_node_builder.h"

#include "plugins/safari/safari_identity.h"
#include "webcontrols/select/safari_control_combo_box.h"
#include "webcontrols/select/safari_control_list_box.h"

namespace qxOpenApps {

CqxSafariControlsNodeBuilder::CqxSafariControlsNodeBuilder() noexcept
    : CqxWebControlsNodeBuilder(safari::kControlsBuilderKey, safari::kOpenAppType) {}

void CqxSafariControlsNodeBuilder::CreateComboBox(const GUID &nodeKey, qx::com::ComPtr<IDispatch> &object) {
  CreateControl<qxOpenAppHook::CqxSafariControlComboBox, IqxControlComboBox>(nodeKey, object);
}

void CqxSafariControlsNodeBuilder::CreateListBox(const GUID &nodeKey, qx::com::ComPtr<IDispatch> &object) {
  CreateControl<qxOpenAppHook::CqxSafariControlListBox, IqxControlListBox>(nodeKey, object);
}

}  // namespace qxOpenApps
