#include "plugins/chrome/cr_controls_node_builder.h"

#include "plugins/chrome/chrome_identity.h"

namespace qxOpenApps {

CqxCrControlsNodeBuilder::CqxCrControlsNodeBuilder() noexcept
    : CqxWebControlsNodeBuilder(chrome::kControlsBuilderKey, chrome::kOpenAppType) {}

void CqxCrControlsNodeBuilder::CreateComboBox(const GUID &, qx::com::ComPtr<IDispatch> &object) {
  object.Reset();
}

void CqxCrControlsNodeBuilder::CreateListBox(const GUID &, qx::com::ComPtr<IDispatch> &object) {
  object.Reset();
}

}  // namespace qxOpenApps
