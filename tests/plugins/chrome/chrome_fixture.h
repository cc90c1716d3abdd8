// The Chrome plug-in object made by its factory, against a host with
// processes and a recorder.
#pragma once
#include "plugin_test.h"
#include "plugins/chrome/cr_open_app_plugin.h"

namespace qx::host::testing {

inline const GUID kChromeKey = ParseGuid("{28DCA61D-BA37-4E2B-ADB4-A643925CAFAF}").value();

using ChromePluginTest = PluginTest<qxOpenApps::CqxCrOpenAppPlugin::Create>;

}  // namespace qx::host::testing
