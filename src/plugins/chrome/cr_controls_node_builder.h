// The Chrome controls node builder: the web controls of pages shown in
// Chrome, under the Chrome open-application type.
#pragma once
#include "plugins/nodebuilders/web_controls_node_builder.h"

namespace qxOpenApps {

class CqxCrControlsNodeBuilder : public CqxWebControlsNodeBuilder {
 public:
  CqxCrControlsNodeBuilder() noexcept;

  // Chrome's SELECT test objects are not built yet: until they are, a SELECT
  // element gets none.
  void CreateComboBox(const GUID &nodeKey, qx::com::ComPtr<IDispatch> &object) override;
  void CreateListBox(const GUID &nodeKey, qx::com::ComPtr<IDispatch> &object) override;
};

}  // namespace qxOpenApps
