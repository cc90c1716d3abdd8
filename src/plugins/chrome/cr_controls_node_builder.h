// The Chrome controls node builder: the web controls of pages shown in
// Chrome, under the Chrome open-application type, with Chrome's own combo
// and list boxes.
#pragma once
#include "plugins/nodebuilders/web_controls_node_builder.h"

namespace qxOpenApps {

class CqxCrControlsNodeBuilder : public CqxWebControlsNodeBuilder {
 public:
  CqxCrControlsNodeBuilder() noexcept;

  void CreateComboBox(const GUID &nodeKey, qx::com::ComPtr<IDispatch> &object) override;
  void CreateListBox(const GUID &nodeKey, qx::com::ComPtr<IDispatch> &object) override;
};

}  // namespace qxOpenApps
