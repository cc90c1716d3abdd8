// The registrator the library's export hands to the host: the registrator's
// description and the four plug-ins, each created by the factory the
// composition root supplies (entry knows no plug-in class).
#pragma once
#include "entry/extension_registrator.h"

namespace qxOpenApps {

struct PluginFactories {
  PluginFactory silverlight;
  PluginFactory chrome;
  PluginFactory opera;
  PluginFactory safari;
};

// Creates and fills a registrator; only a completely filled one is handed
// out. On failure *out stays null and the partly filled one is released.
[[nodiscard]] HRESULT CreatePluginRegistrator(const PluginFactories &factories, IrzExtensionRegistrator **out);

}  // namespace qxOpenApps
