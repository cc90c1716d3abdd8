#include "plugins/opera/cr_opera_page_dialogs_node_builder.h"

#include "plugins/opera/opera_identity.h"
#include "webcontrols/pagedialogs/cr_opera_page_dialogs.h"

namespace qxOpenApps {
namespace {

constexpr LONG kDialogPriority = 3000;

// Written with the Latin letter C, unlike Chrome's names.
constexpr const OLECHAR *kPromptObjectType = OLESTR("pdCqxCrOperaPromptDialogExtender");
constexpr const OLECHAR *kAuthObjectType = OLESTR("pdCqxCrOperaAuthDialogExtender");

}  // namespace

CqxCrOperaPageDialogsNodeBuilder::CqxCrOperaPageDialogsNodeBuilder() noexcept
    : CqxPageDialogsNodeBuilder(opera::kChromiumPageDialogsBuilderKey, opera::kOpenAppType, kDialogPriority) {
}

std::optional<CqxPageDialogsNodeBuilder::DialogFacts> CqxCrOperaPageDialogsNodeBuilder::ReadDialog(
    const qxOpenAppHook::CqxDispDriver &dialog) {
  std::optional<DialogFacts> facts = CqxPageDialogsNodeBuilder::ReadDialog(dialog);
  if (facts && !ReadInformation(dialog)) return std::nullopt;
  return facts;
}

CqxPageDialogsNodeBuilder::DialogAttachment CqxCrOperaPageDialogsNodeBuilder::AttachmentFor(
    const qx::com::WString &objectType, const GUID &nodeKey) {
  if (objectType == OLESTR("Prompt"))
    return Attach<qxOpenAppHook::CqxCrOperaPromptDialogExtender>(nodeKey, kPromptObjectType);
  if (objectType == OLESTR("Login"))
    return Attach<qxOpenAppHook::CqxCrOperaAuthDialogExtender>(nodeKey, kAuthObjectType);
  return {};
}

}  // namespace qxOpenApps
