// Chrome's page dialogs node builder: the nodes of prompt and login dialogs
// whose text fields Chrome builds as views get a test object; alerts,
// confirmations and dialogs of other text fields get none.
#pragma once
#include "plugins/nodebuilders/page_dialogs_node_builder.h"

namespace qxOpenApps {

class CqxCrPageDialogsNodeBuilder : public CqxPageDialogsNodeBuilder {
 public:
  CqxCrPageDialogsNodeBuilder() noexcept;

 protected:
  // The "ObjectType", and whether "GetInformation" names views text fields;
  // nothing without an information text.
  std::optional<DialogFacts> ReadDialog(const qxOpenAppHook::CqxDispDriver &dialog) override;
  DialogAttachment AttachmentFor(const qx::com::WString &objectType, const GUID &nodeKey) override;
};

}  // namespace qxOpenApps
