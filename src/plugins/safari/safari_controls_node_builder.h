// The Safari controls node builder: the web controls of pages shown in
// Safari, under the Safari open-application type, with Safari's own combo
// and list boxes.
#pragma once
#include "plugins/nodebuilders/web_controls_node_builder.h"

namespace qxOpenApps {

class CqxSafariControlsNodeBuilder : public CqxWebControlsNodeBuilder {
 public:
  CqxSafariControlsNodeBuilder() noexcept;

  void CreateComboBox(const GUID &nodeKey, qx::com::ComPtr<IDispatch> &object) override;
  void CreateListBox(const GUID &nodeKey, qx::com::ComPtr<IDispatch> &object) override;
};

}  // namespace qxOpenApps
