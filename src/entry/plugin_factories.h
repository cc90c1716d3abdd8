// One factory per plug-in class: each creates a new instance and answers
// its IrzBasePlugin.
#pragma once
#include "qxregistrator.h"

namespace qxOpenApps {

HRESULT CreateSilverlightPlugin(IrzBasePlugin **out);
HRESULT CreateChromePlugin(IrzBasePlugin **out);
HRESULT CreateOperaPlugin(IrzBasePlugin **out);
HRESULT CreateSafariPlugin(IrzBasePlugin **out);

}  // namespace qxOpenApps
