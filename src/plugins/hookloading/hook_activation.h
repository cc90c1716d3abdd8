// Activation of a browser plug-in's support in a process: the options go to
// the process's hook loader first, then the request to load the hook
// library. A process without a loader is left alone; what the loader
// answers to the options is not looked at.
#pragma once
#include <oaidl.h>

#include <span>

#include "plugins/hookloading/forwarded_options.h"
#include "plugins/hookloading/hook_loader.h"

namespace qxOpenApps {

struct HookLibrary {
  GUID loaderId;        // under which the loader is asked to load it
  const OLECHAR *file;  // "qxCrHook.dll"
};

// The options are read from the root. Answers what the loader answered to
// the load request; S_OK without a loader.
HRESULT ActivateHook(IUnknown *root, IUnknown *process, std::span<const ForwardedOption> options,
                     const HookLibrary &hook);

}  // namespace qxOpenApps
