// The plug-in library loaded as the real host loads it: from the Extensions
// folder of the product folder, through its registrator, every plug-in that
// has a class created and initialised with the host's root object; and
// unloaded in reverse.
#pragma once
#include <windows.h>

#include <optional>
#include <vector>

#include "host/host.h"
#include "qxcom/com_ptr.h"
#include "qxcom/wstring.h"
#include "qxregistrator.h"

namespace qx::host {

// How the host activates a plug-in's support in a process it recognises:
// Activate when the host attaches to the process, ActivateEx when it attaches
// again to a process whose support is already loaded once.
enum class Activation { Attach, Reattach };

inline constexpr const OLECHAR *kPluginLibraryFile = OLESTR("qxOpenAppsWeb.pls");

struct PluginEntry {
  LONG index;
  GUID key;
  qx::com::WString name;
  qx::com::WString description;
  qx::com::ComPtr<IrzBasePlugin> plugin;  // empty when the plug-in has no class
  HRESULT initialized = E_FAIL;           // what its Initialize answered
};

struct UnloadReport {
  // The library's module lock count just before it was freed, the number of
  // its objects still alive; none when the library does not tell it (a
  // Windows build exports GetPluginRegistrator alone).
  std::optional<long> lockCount;
  bool freed = false;
};

class PluginLibrary {
 public:
  explicit PluginLibrary(Host &host) : host_(host) {}
  ~PluginLibrary();
  PluginLibrary(const PluginLibrary &) = delete;
  PluginLibrary &operator=(const PluginLibrary &) = delete;

  // Publishes the product folder in the product-path variable, loads
  // <folder>\Extensions\qxOpenAppsWeb.pls, asks GetPluginRegistrator for the
  // registrator and creates and initialises the plug-ins. A failure of the
  // load, the entry or the registrator is answered and leaves nothing
  // loaded; a plug-in that cannot be created is listed without an object.
  HRESULT Load(qx::com::WStringView productFolder);
  // The library's own account of why it refused to load, the description
  // its attach left in the thread's error object; empty when it gave none.
  const qx::com::WString &RefusalAccount() const noexcept { return refusalAccount_; }

  const qx::com::WString &LibraryPath() const noexcept { return path_; }
  const qx::com::WString &RegistratorName() const noexcept { return registratorName_; }
  const std::vector<PluginEntry> &Plugins() const noexcept { return plugins_; }
  // The plug-ins whose Initialize succeeded, in registrator order: those the
  // host asks for node builders and activations.
  std::vector<qx::com::ComPtr<IrzBasePlugin>> InitialisedPlugins() const;

  // Asks every initialised plug-in that is an activator whether the process
  // is its application and activates those that say so; answers their
  // indices in the registrator.
  std::vector<LONG> Activate(IUnknown *process, Activation activation);

  // Finalizes every initialised plug-in, releases the plug-ins and the
  // registrator, lets the host drop the library's objects it holds, and
  // frees the library.
  UnloadReport Unload();

 private:
  HRESULT ListPlugins();

  Host &host_;
  HMODULE module_ = nullptr;
  qx::com::WString path_;
  qx::com::WString refusalAccount_;
  qx::com::ComPtr<IrzExtensionRegistrator> registrator_;
  qx::com::WString registratorName_;
  std::vector<PluginEntry> plugins_;
};

}  // namespace qx::host
