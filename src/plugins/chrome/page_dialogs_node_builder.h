// Chrome's page dialogs node builder: the nodes of prompt and login dialogs
// whose text fields Chrome builds as views get a test object; alerts,
// confirmations and dialogs of other text fields get none.
#pragma once
#include "plugins/nodebuilders/page_dialogs_node_builder.h"

namespace qxOpenApps {

class CqxCrPageDialogsNodeBuilder : public CqxPageDialogsNodeBuilder {
 public:
  CqxCrPageDialogsNodeBuilder() noexcept;
};

}  // namespace qxOpenApps
