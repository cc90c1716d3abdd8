// What the parts of this module do at load and undo at unload, in order.
#pragma once
#include "entry/open_apps_module.h"

namespace qxOpenApps {

LifetimeHooks ModuleLifetimeHooks() noexcept;

}  // namespace qxOpenApps
