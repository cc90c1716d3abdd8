#include "plugins/safari/safari_page_dialogs_node_builder.h"

#include "plugins/safari/safari_identity.h"
#include "webcontrols/pagedialogs/safari_page_dialogs.h"

namespace qxOpenApps {
namespace {

constexpr LONG kDialogPriority = 300;
constexpr const OLECHAR *kPromptObjectType = OLESTR("PageDialogControlPrompt");
constexpr const OLECHAR *kAuthObjectType = OLESTR("PageDialogControlAuth");

}  // namespace

CqxSafariPageDialogsNodeBuilder::CqxSafariPageDialogsNodeBuilder() noexcept
    : CqxPageDialogsNodeBuilder(safari::kPageDialogsBuilderKey, safari::kOpenAppType, kDialogPriority) {}

CqxPageDialogsNodeBuilder::DialogAttachment CqxSafariPageDialogsNodeBuilder::AttachmentFor(
    const qx::com::WString &objectType, const GUID &nodeKey) {
  if (objectType == OLESTR("Prompt"))
    return Attach<qxOpenAppHook::CqxSafariControlPageDialogPrompt>(nodeKey, kPromptObjectType);
  if (objectType == OLESTR("Login"))
    return Attach<qxOpenAppHook::CqxSafariControlPageDialogAuth>(nodeKey, kAuthObjectType);
  return {};
}

}  // namespace qxOpenApps
