// The Safari plug-in object against a host with processes and a recorder.
#pragma once
#include "plugin_test.h"
#include "plugins/safari/safari_support_plugin.h"

namespace qx::host::testing {

inline const GUID kSafariKey = ParseGuid("{ABB54B79-CA0C-4358-A167-47367FAE7755}").value();
inline const GUID kSafariType = ParseGuid("{EDBCFE79-75D9-4A7D-95AA-4A0E8013E720}").value();

using SafariPluginTest = PluginTest<qxOpenApps::CqxSafariSupportPlugin::Create>;

}  // namespace qx::host::testing
