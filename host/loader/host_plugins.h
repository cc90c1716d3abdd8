// The host's own open-application plug-ins, which plug-ins of a library may
// depend on: each recognises its processes by one module file name.
#pragma once
#include <windows.h>

#include <span>

#include "host/host.h"

namespace qx::host {

struct HostPlugin {
  GUID key;
  const OLECHAR *browserModule;
};

// {716200DB-CE5E-4E45-A405-B22EA6BBDDA8}: Internet Explorer support.
inline constexpr HostPlugin kInternetExplorerSupport = {
    {0x716200DB, 0xCE5E, 0x4E45, {0xA4, 0x05, 0xB2, 0x2E, 0xA6, 0xBB, 0xDD, 0xA8}}, OLESTR("iexplore.exe")};

std::span<const HostPlugin> HostPlugins();

// Whether the host's module-information service lists the plug-in's module
// among the process's modules (file names compared without regard to case).
bool HostPluginRecognises(Host &host, const HostPlugin &plugin, IUnknown *process);

}  // namespace qx::host
