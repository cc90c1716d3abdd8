// The Opera plug-in object made by its factory, against a host with
// processes and a recorder.
#pragma once
#include "plugin_test.h"
#include "plugins/opera/opera_open_app_plugin.h"

namespace qx::host::testing {

inline const GUID kOperaKey = ParseGuid("{ED3D2856-04A9-4415-A2D9-76CAA98125BF}").value();
inline const GUID kOperaType = ParseGuid("{B5284B8B-C248-4863-8E7E-DA3079780D42}").value();
inline const GUID kChromeType = ParseGuid("{25D42377-9DA1-4AFA-BAA2-E56CA174E77F}").value();

using OperaPluginTest = PluginTest<qxOpenApps::CqxOperaOpenAppPlugin::Create>;

}  // namespace qx::host::testing
