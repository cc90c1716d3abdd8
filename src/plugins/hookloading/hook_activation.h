// Activation of a browser plug-in's support in a process: the options go to
// the process's hook loader first, then the request to load the hook
// library. A process without a loader is left alone; nothing the loader
// answers is looked at.
#pragma once
#include <oaidl.h>

#include <span>

#include "plugins/hookloading/forwarded_options.h"

namespace qxOpenApps {

struct HookLibrary {
  GUID loaderId;        // under which the loader is asked to load it
  const OLECHAR *file;  // "qxCrHook.dll"
};

void ActivateHook(IUnknown *root, IUnknown *process, std::span<const ForwardedOption> options,
                  const HookLibrary &hook);

}  // namespace qxOpenApps
