// The Chromium-based Opera page dialogs node builder: every prompt and login
// dialog gets its test object, whatever its text fields; alerts and
// confirmations get none.
#pragma once
#include "plugins/nodebuilders/page_dialogs_node_builder.h"

namespace qxOpenApps {

class CqxCrOperaPageDialogsNodeBuilder : public CqxPageDialogsNodeBuilder {
 public:
  CqxCrOperaPageDialogsNodeBuilder() noexcept;
};

}  // namespace qxOpenApps
