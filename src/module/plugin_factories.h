// The factories of the plug-in classes this module is composed of.
#pragma once
#include "entry/plugin_registrator.h"

namespace qxOpenApps {

const PluginFactories &ModulePluginFactories();

}  // namespace qxOpenApps
