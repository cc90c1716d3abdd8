#include "plugins/chrome/page_dialogs_node_builder.h"

#include "plugins/chrome/chrome_identity.h"
#include "webcontrols/pagedialogs/auth_dialog_extender.h"
#include "webcontrols/pagedialogs/page_dialog_description_utils.h"
#include "webcontrols/pagedialogs/prompt_dialog_extender.h"

namespace qxOpenApps {
namespace {

using qx::com::WString;
namespace dialogs = qxCrPageDialogDescriptionUtils;

// {272D8420-EEB4-454E-8579-FD447273E2F3}
constexpr GUID kBuilderKey = {0x272D8420, 0xEEB4, 0x454E, {0x85, 0x79, 0xFD, 0x44, 0x72, 0x73, 0xE2, 0xF3}};
constexpr LONG kDialogPriority = 3000;

// The third letter of both names is the Cyrillic Es (U+0421), as the host
// knows them.
constexpr const OLECHAR *kPromptObjectType = OLESTR("pd\u0421qxCrPromptDialogExtender");
constexpr const OLECHAR *kAuthObjectType = OLESTR("pd\u0421qxCrAuthDialogExtender");

}  // namespace

CqxCrPageDialogsNodeBuilder::CqxCrPageDialogsNodeBuilder() noexcept
    : CqxPageDialogsNodeBuilder(kBuilderKey, chrome::kOpenAppType, kDialogPriority) {}

std::optional<CqxPageDialogsNodeBuilder::DialogFacts> CqxCrPageDialogsNodeBuilder::ReadDialog(
    const qxOpenAppHook::CqxDispDriver &dialog) {
  std::optional<DialogFacts> facts = CqxPageDialogsNodeBuilder::ReadDialog(dialog);
  const std::optional<WString> information = facts ? ReadInformation(dialog) : std::nullopt;
  if (!information) return std::nullopt;
  // Only dialogs whose text fields are views are served.
  facts->served = dialogs::InformationHasTextFieldType(&*information, dialogs::tftNativeTextfieldViews);
  return facts;
}

CqxPageDialogsNodeBuilder::DialogAttachment CqxCrPageDialogsNodeBuilder::AttachmentFor(
    const WString &objectType, const GUID &nodeKey) {
  if (objectType == OLESTR("Prompt"))
    return Attach<qxOpenAppHook::CqxCrPromptDialogExtender>(nodeKey, kPromptObjectType, chrome::kOpenAppType);
  if (objectType == OLESTR("Login"))
    return Attach<qxOpenAppHook::CqxCrAuthDialogExtender>(nodeKey, kAuthObjectType, chrome::kOpenAppType);
  return {};
}

}  // namespace qxOpenApps
