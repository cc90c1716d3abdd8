#include "plugins/opera/cr_opera_page_dialogs_node_builder.h"

#include "plugins/opera/opera_identity.h"

namespace qxOpenApps {
namespace {

// Written with the Latin letter C, unlike Chrome's names.
constexpr PageDialogsBuilderTraits kChromiumOperaDialogs = {
    opera::kChromiumPageDialogsBuilderKey,
    opera::kOpenAppType,
    OLESTR("pdCqxCrOperaPromptDialogExtender"),
    OLESTR("pdCqxCrOperaAuthDialogExtender"),
    false,
};

}  // namespace

CqxCrOperaPageDialogsNodeBuilder::CqxCrOperaPageDialogsNodeBuilder() noexcept
    : CqxPageDialogsNodeBuilder(kChromiumOperaDialogs) {}

}  // namespace qxOpenApps
