// The library's one export: the registrator of the plug-ins that this module
// is composed of.
#include "module/get_plugin_registrator.h"

#include "entry/plugin_registrator.h"
#include "module/plugin_factories.h"

QX_DLLEXPORT HRESULT STDAPICALLTYPE GetPluginRegistrator(IrzExtensionRegistrator **out) {
  return qxOpenApps::CreatePluginRegistrator(qxOpenApps::ModulePluginFactories(), out);
}
