// The host's notifications that switch a plug-in's recording analyzer.
#pragma once
#include <unknwn.h>

namespace qxOpenApps {

// Code 3 switches the web controls analyzer on for the plug-in's key, code 5
// off; a failed switch is answered, anything else is S_OK.
HRESULT SwitchAnalyzerOnNotice(IUnknown *host, REFGUID pluginKey, LONG code);

}  // namespace qxOpenApps
