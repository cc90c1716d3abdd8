// Safari's page dialogs node builder: every prompt and login dialog of
// Safari gets its test object, whatever its information says; alerts,
// confirmations and the rest get none.
#pragma once
#include "plugins/nodebuilders/page_dialogs_node_builder.h"

namespace qxOpenApps {

class CqxSafariPageDialogsNodeBuilder : public CqxPageDialogsNodeBuilder {
 public:
  CqxSafariPageDialogsNodeBuilder() noexcept;

 protected:
  DialogAttachment AttachmentFor(const qx::com::WString &objectType, const GUID &nodeKey) override;
};

}  // namespace qxOpenApps
