#include "module/library_lifetime.h"

#include "webcontrols/pagedialogs/page_dialog_description_utils.h"

namespace qxOpenApps {

LifetimeHooks ModuleLifetimeHooks() noexcept {
  static constexpr LifetimeHook hooks[] = {
      // The page dialogs' names of browser and text-field types.
      {qxCrPageDialogDescriptionUtils::BuildMaps, qxCrPageDialogDescriptionUtils::ReleaseMaps},
  };
  return hooks;
}

}  // namespace qxOpenApps
