/*
 * Gives the shared web controls builder Chrome's own combo box and list box: the constructor
 * passes the base its key and open-application type, and each override picks the class and
 * interface that CreateControl uses for a node key.
 */
#include "plugins/chrome/cr_controls_node_builder.h"

#include "plugins/chrome/chrome_identity.h"
#include "webcontrols/select/cr_control_combo_box.h"
#include "webcontrols/select/cr_control_list_box.h"

namespace qxOpenApps {

CqxCrControlsNodeBuilder::CqxCrControlsNodeBuilder() noexcept
    : CqxWebControlsNodeBuilder(chrome::kControlsBuilderKey, chrome::kOpenAppType) {}

void CqxCrControlsNodeBuilder::CreateComboBox(const GUID &nodeKey, qx::com::ComPtr<IDispatch> &object) {
  CreateControl<qxOpenAppHook::CqxCrControlComboBox, IqxControlComboBox>(nodeKey, object);
}

void CqxCrControlsNodeBuilder::CreateListBox(const GUID &nodeKey, qx::com::ComPtr<IDispatch> &object) {
  CreateControl<qxOpenAppHook::CqxCrControlListBox, IqxControlListBox>(nodeKey, object);
}

}  // namespace qxOpenApps
