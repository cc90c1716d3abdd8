#include "module/plugin_factories.h"

#include "plugins/chrome/cr_open_app_plugin.h"
#include "plugins/opera/opera_open_app_plugin.h"
#include "plugins/safari/safari_support_plugin.h"
#include "plugins/silverlight/ag_open_app_plugin.h"

namespace qxOpenApps {

const PluginFactories &ModulePluginFactories() {
  static constexpr PluginFactories factories = {
      .silverlight = CqxAgOpenAppPlugin::Create,
      .chrome = CqxCrOpenAppPlugin::Create,
      .opera = CqxOperaOpenAppPlugin::Create,
      .safari = CqxSafariSupportPlugin::Create,
  };
  return factories;
}

}  // namespace qxOpenApps
