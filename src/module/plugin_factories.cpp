#include "module/plugin_factories.h"

#include "plugins/chrome/cr_open_app_plugin.h"
#include "plugins/opera/opera_open_app_plugin.h"
#include "plugins/silverlight/ag_open_app_plugin.h"
#include "qxcom/result.h"

namespace qxOpenApps {
namespace {

// The plug-in classes come with the browser support; until a class exists
// its factory says so and leaves the out-pointer empty.
HRESULT ClassNotAvailable(IrzBasePlugin **out) {
  QX_RETURN_E_POINTER_IF_NULL(out);
  *out = nullptr;
  return CLASS_E_CLASSNOTAVAILABLE;
}

}  // namespace

const PluginFactories &ModulePluginFactories() {
  static constexpr PluginFactories factories = {
      .silverlight = CqxAgOpenAppPlugin::Create,
      .chrome = CqxCrOpenAppPlugin::Create,
      .opera = CqxOperaOpenAppPlugin::Create,
      .safari = ClassNotAvailable,
  };
  return factories;
}

}  // namespace qxOpenApps
