/*
 * Tells whether a process belongs to one of the host's own plug-ins: it gets the process's module
 * list through the service lookup of the host's root object and compares file names until one
 * matches.
 */
#include "host/loader/host_plugins.h"

#include "host_processes.h"
#include "qxcom/com_ptr.h"

namespace qx::host {
namespace {

bool SameFileName(const OLECHAR *a, const OLECHAR *b) {
  qx::com::WString lowerA(a), lowerB(b);
  CharLowerBuffW(lowerA.data(), static_cast<DWORD>(lowerA.size()));
  CharLowerBuffW(lowerB.data(), static_cast<DWORD>(lowerB.size()));
  return lowerA == lowerB;
}

}  // namespace

std::span<const HostPlugin> HostPlugins() {
  static constexpr HostPlugin plugins[] = {kInternetExplorerSupport};
  return plugins;
}

bool HostPluginRecognises(Host &host, const HostPlugin &plugin, IUnknown *process) {
  qx::com::ComPtr<IUnknown> object;
  auto root = qx::com::ComPtr<IUnknown>(host.Root()).Query<IqxHostServices>();
  if (!root || FAILED(root->GetService(__uuidof(IqxProcesses), object.ReleaseAndGetAddressOf())) || !object)
    return false;
  auto processes = object.Query<IqxProcesses>();
  qx::com::ComPtr<IqxModuleList> modules;
  // Compared with S_OK rather than tested with FAILED, so a success code such as S_FALSE also
  // counts as no list.
  if (!processes || processes->GetModuleList(process, modules.ReleaseAndGetAddressOf()) != S_OK || !modules)
    return false;
  LONG count = 0;
  if (FAILED(modules->GetCount(&count))) return false;
  for (LONG index = 0; index < count; ++index) {
    // A module that cannot be read or has no file name is skipped; the rest are still checked.
    QxModuleRecord record{};
    if (SUCCEEDED(modules->GetModule(index, &record)) && record.FileName &&
        SameFileName(record.FileName, plugin.browserModule)) {
      return true;
    }
  }
  return false;
}

}  // namespace qx::host
