/*
 * Loads the plug-in library, lists what it registered and unloads it again, so that one call
 * covers the library's whole life. The exit status is 0 only when the load succeeded, no plug-in
 * failed to initialise and the unload left nothing held. A failed load ends the command at once,
 * while later failures are reported together after the listing.
 */
#include "host/program/plugins_command.h"

#include <cstdio>

#include "host/host.h"
#include "host/loader/load_failure.h"
#include "host/loader/plugin_library.h"
#include "host/loader/product_folder.h"
#include "host/text/guid_text.h"
#include "qxcom/utf8.h"

namespace qx::host::program {

using qx::com::ToUtf8;

int ListPlugins(const std::optional<std::filesystem::path> &folder) {
  qx::host::Host host;
  qx::host::PluginLibrary library(host);
  const qx::com::WString productFolder = qx::host::FindProductFolder(folder);
  std::printf("product folder: %s\n", ToUtf8(productFolder).c_str());
  if (const HRESULT hr = library.Load(productFolder); FAILED(hr)) {
    std::fprintf(stderr, "qxhost: cannot load %s: %s\n", ToUtf8(library.LibraryPath()).c_str(),
                 ToUtf8(qx::host::LoadFailureText(hr, library.RefusalAccount())).c_str());
    return 1;
  }
  std::printf("library: %s\nregistrator: %s\nplug-ins: %zu\n", ToUtf8(library.LibraryPath()).c_str(),
              ToUtf8(library.RegistratorName()).c_str(), library.Plugins().size());
  bool initialised = true;
  for (const auto &plugin : library.Plugins()) {
    // Without an object the result of initialising is not looked at, here or below, so "no class"
    // does not count as a failure.
    const char *state = !plugin.plugin                  ? "no class"
                        : SUCCEEDED(plugin.initialized) ? "initialised"
                                                        : "failed";
    initialised = initialised && (!plugin.plugin || SUCCEEDED(plugin.initialized));
    std::printf("  %d %s %s (%s)\n     %s\n", static_cast<int>(plugin.index), ToUtf8(plugin.name).c_str(),
                qx::host::GuidText(plugin.key).c_str(), state, ToUtf8(plugin.description).c_str());
  }
  const qx::host::UnloadReport report = library.Unload();
  // A lock count that was not reported counts as 0, so then only freed decides; a count of 2 makes
  // the unload unclean even if the library was freed.
  const bool clean = report.lockCount.value_or(0) == 0 && report.freed;
  if (report.lockCount)
    std::printf("unloaded: module lock count %ld\n", *report.lockCount);
  else
    std::printf("unloaded\n");
  if (!initialised) std::fprintf(stderr, "qxhost: a plug-in failed to initialise\n");
  if (!clean) std::fprintf(stderr, "qxhost: the library did not unload cleanly\n");
  return initialised && clean ? 0 : 1;
}

}  // namespace qx::host::program
