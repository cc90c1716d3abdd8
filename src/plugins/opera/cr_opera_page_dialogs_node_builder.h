// The Chromium-based Opera page dialogs node builder: every prompt and login
// dialog that tells its information gets its test object, whatever its
// text fields; alerts and confirmations get none.
#pragma once
#include "plugins/nodebuilders/page_dialogs_node_builder.h"

namespace qxOpenApps {

class CqxCrOperaPageDialogsNodeBuilder : public CqxPageDialogsNodeBuilder {
 public:
  CqxCrOperaPageDialogsNodeBuilder() noexcept;

 protected:
  // The "ObjectType"; nothing without an information text.
  std::optional<DialogFacts> ReadDialog(const qxOpenAppHook::CqxDispDriver &dialog) override;
  DialogAttachment AttachmentFor(const qx::com::WString &objectType, const GUID &nodeKey) override;
};

}  // namespace qxOpenApps
