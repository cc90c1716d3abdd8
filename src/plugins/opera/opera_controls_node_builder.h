// The Presto controls node builder: the web controls of Presto Opera pages,
// with Presto's own combo and list boxes, driven through the browser's
// native drop-down window and accessibility.
#pragma once
#include "plugins/opera/opera_engine_node_builder.h"

namespace qxOpenApps {

class CqxOperaControlsNodeBuilder : public OperaEngineNodeBuilder {
 public:
  CqxOperaControlsNodeBuilder() noexcept;

  void CreateComboBox(const GUID &nodeKey, qx::com::ComPtr<IDispatch> &object) override;
  void CreateListBox(const GUID &nodeKey, qx::com::ComPtr<IDispatch> &object) override;
};

}  // namespace qxOpenApps
