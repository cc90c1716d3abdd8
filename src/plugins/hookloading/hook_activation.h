// Activation of a browser plug-in's support in a process: the options go to
// the process's hook loader first, then the request to load the hook
// library. A process without a loader is left alone; nothing the loader
// answers is looked at.
#pragma once
#include <oaidl.h>

#include <span>

#include "plugins/hookloading/forwarded_options.h"

namespace qxOpenApps {

// The loader GUIDs under which every browser plug-in asks for its hook
// library: on activation, and on the host's second activation.
// {31B0A848-ACBE-4675-94E4-D6DE052D1C09}
inline constexpr GUID kActivateLoaderId = {
    0x31B0A848, 0xACBE, 0x4675, {0x94, 0xE4, 0xD6, 0xDE, 0x05, 0x2D, 0x1C, 0x09}};
// {C9657614-62FE-4DDD-AD5F-6AB17BD0FB96}
inline constexpr GUID kActivateExLoaderId = {
    0xC9657614, 0x62FE, 0x4DDD, {0xAD, 0x5F, 0x6A, 0xB1, 0x7B, 0xD0, 0xFB, 0x96}};

struct HookLibrary {
  GUID loaderId;        // under which the loader is asked to load it
  const OLECHAR *file;  // "qxCrHook.dll"
};

void ActivateHook(IUnknown *root, IUnknown *process, std::span<const ForwardedOption> options,
                  const HookLibrary &hook);

}  // namespace qxOpenApps
