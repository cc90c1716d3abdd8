// What the two Opera controls builders share. Presto and Chromium-based
// Opera pages come under one open-application type; a page tells its engine
// by its window object, which in Presto alone has the member "opera". Each
// builder wraps the elements of its own engine's pages and leaves the others,
// and an element whose window cannot be reached, alone.
#pragma once
#include "plugins/nodebuilders/web_controls_node_builder.h"

namespace qxOpenApps {

enum class OperaEngine { kPresto, kChromium };

class OperaEngineNodeBuilder : public CqxWebControlsNodeBuilder {
 public:
  void STDMETHODCALLTYPE BuildNode(IUnknown *node) override;

 protected:
  OperaEngineNodeBuilder(const GUID &key, OperaEngine engine) noexcept;

 private:
  const OperaEngine engine_;
};

}  // namespace qxOpenApps
