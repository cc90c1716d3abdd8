// The Chrome plug-in object made by its factory, against a host with
// processes and a recorder.
#pragma once
#include "plugin_test.h"
#include "plugins/chrome/cr_open_app_plugin.h"

namespace qx::host::testing {

inline const GUID kChromeKey = ParseGuid("{28DCA61D-BA37-4E2B-ADB4-A643925CAFAF}").value();
// The hook loads the host is asked for, as its call record writes them.
inline const std::string kLoad =
    "LoadHookModule(\"{31B0A848-ACBE-4675-94E4-D6DE052D1C09}\", \"qxCrHook.dll\", empty)";
inline const std::string kLoadEx =
    "LoadHookModule(\"{C9657614-62FE-4DDD-AD5F-6AB17BD0FB96}\", \"qxCrHook.dll\", empty)";

using ChromePluginTest = PluginTest<qxOpenApps::CqxCrOpenAppPlugin::Create>;

}  // namespace qx::host::testing
