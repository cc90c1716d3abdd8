// The one web controls analyzer of the process, registered with the host's
// recorder while at least one browser plug-in has it switched on. Each
// plug-in switches it by its key; the keys make the switch idempotent.
#pragma once
#include <unknwn.h>

namespace qxOpenApps {

// S_FALSE when the key is already in the state asked for; E_INVALIDARG
// without a host; a failure of the recorder service is returned unchanged.
HRESULT SwitchWebControlsAnalyzer(IUnknown *host, REFGUID pluginKey, bool on);

}  // namespace qxOpenApps
