#include "plugins/chrome/page_dialogs_node_builder.h"

#include "plugins/chrome/chrome_identity.h"

namespace qxOpenApps {
namespace {

// The third letter of both names is the Cyrillic Es (U+0421), as the host
// knows them.
constexpr PageDialogsBuilderTraits kChromeDialogs = {
    // {272D8420-EEB4-454E-8579-FD447273E2F3}
    {0x272D8420, 0xEEB4, 0x454E, {0x85, 0x79, 0xFD, 0x44, 0x72, 0x73, 0xE2, 0xF3}},
    chrome::kOpenAppType,
    OLESTR("pd\u0421qxCrPromptDialogExtender"),
    OLESTR("pd\u0421qxCrAuthDialogExtender"),
    true,
};

}  // namespace

CqxCrPageDialogsNodeBuilder::CqxCrPageDialogsNodeBuilder() noexcept
    : CqxPageDialogsNodeBuilder(kChromeDialogs) {}

}  // namespace qxOpenApps
