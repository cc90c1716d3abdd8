// The Chromium-based Opera controls node builder: the web controls of
// Chromium Opera pages, with the WebKit combo and list boxes in their Opera
// form.
#pragma once
#include "plugins/opera/opera_engine_node_builder.h"

namespace qxOpenApps {

class CqxCrOperaControlsNodeBuilder : public OperaEngineNodeBuilder {
 public:
  CqxCrOperaControlsNodeBuilder() noexcept;

  void CreateComboBox(const GUID &nodeKey, qx::com::ComPtr<IDispatch> &object) override;
  void CreateListBox(const GUID &nodeKey, qx::com::ComPtr<IDispatch> &object) override;
};

}  // namespace qxOpenApps
