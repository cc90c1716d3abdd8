/*
 * Loads the plug-in library, lists what its registrator offers, creates and initialises the
 * plug-ins, and passes activations on to them. Load fills the module handle, the registrator and
 * the entry list in that order; the activation and query methods work from that list, and Unload
 * empties it before the module is freed. A non-null module_ is what marks the library as loaded.
 */
#include "host/loader/plugin_library.h"

#include <oleauto.h>

#include "host/com/error_info.h"
#include "host/loader/product_folder.h"
#include "host/text/bstr_text.h"
#include "qxactivator.h"
#include "qxcom/bstr.h"
#include "qxcom/result.h"

namespace qx::host {
namespace {

using ModuleLockCountFunction = long (*)();

// Null when the module has no export of that name, so callers test the result before calling it.
template <typename Function>
Function Export(HMODULE module, const char *name) {
  // Through void *: FARPROC stands for any exported function.
  return reinterpret_cast<Function>(reinterpret_cast<void *>(GetProcAddress(module, name)));
}

}  // namespace

PluginLibrary::~PluginLibrary() { Unload(); }

HRESULT PluginLibrary::Load(qx::com::WStringView productFolder) {
  if (module_) return E_UNEXPECTED;
  const qx::com::WString folder(productFolder);
  // Set before LoadLibraryW, so the variable is already there when the library's attach code runs.
  if (!SetEnvironmentVariableW(kProductPathVariable, folder.c_str()))
    return HRESULT_FROM_WIN32(GetLastError());
  path_ = folder + OLESTR("\\Extensions\\") + kPluginLibraryFile;
  // An error object left from before is no account of this load.
  (void)SetErrorInfo(0, nullptr);
  module_ = LoadLibraryW(path_.c_str());
  if (!module_) {
    // Read first, since a later call may overwrite the thread's last error.
    const HRESULT failure = HRESULT_FROM_WIN32(GetLastError());
    refusalAccount_ = TakeErrorDescription();
    return failure;
  }
  refusalAccount_.clear();

  HRESULT hr = E_NOINTERFACE;
  if (auto entry = Export<GetPluginRegistratorFunction>(module_, "GetPluginRegistrator"))
    hr = entry(registrator_.ReleaseAndGetAddressOf());
  // Success without an object counts as a failure, since ListPlugins dereferences the registrator.
  if (SUCCEEDED(hr) && !registrator_) hr = E_POINTER;
  if (SUCCEEDED(hr)) hr = ListPlugins();
  if (FAILED(hr)) {
    // Also drops the entries that ListPlugins had added before it failed.
    Unload();
    return hr;
  }
  // From here on a failure stays with its plug-in: Load still answers S_OK, and an entry without
  // an object keeps its E_FAIL.
  for (auto &entry : plugins_) {
    if (FAILED(registrator_->CreatePlugin(entry.index, entry.plugin.ReleaseAndGetAddressOf())))
      entry.plugin.Reset();
    if (entry.plugin) entry.initialized = entry.plugin->Initialize(host_.Root());
  }
  return S_OK;
}

HRESULT PluginLibrary::ListPlugins() {
  qx::com::Bstr text;
  QX_RETURN_IF_FAILED(registrator_->GetName(text.Out()));
  registratorName_ = TextOf(text.Get());
  LONG count = 0;
  QX_RETURN_IF_FAILED(registrator_->GetPluginCount(&count));
  for (LONG index = 0; index < count; ++index) {
    PluginEntry entry{index, GUID_NULL, {}, {}, nullptr};
    QX_RETURN_IF_FAILED(registrator_->GetPluginKey(index, &entry.key));
    QX_RETURN_IF_FAILED(registrator_->GetPluginName(index, text.Out()));
    entry.name = TextOf(text.Get());
    QX_RETURN_IF_FAILED(registrator_->GetPluginDescription(index, text.Out()));
    entry.description = TextOf(text.Get());
    plugins_.push_back(std::move(entry));
  }
  return S_OK;
}

std::vector<qx::com::ComPtr<IrzBasePlugin>> PluginLibrary::InitialisedPlugins() const {
  std::vector<qx::com::ComPtr<IrzBasePlugin>> initialised;
  for (const auto &entry : plugins_)
    if (entry.plugin && SUCCEEDED(entry.initialized)) initialised.push_back(entry.plugin);
  return initialised;
}

std::vector<LONG> PluginLibrary::Activate(IUnknown *process, Activation activation) {
  std::vector<LONG> activated;
  for (const auto &entry : plugins_) {
    if (!entry.plugin || FAILED(entry.initialized)) continue;
    auto activator = entry.plugin.Query<IqxOpenApplicationActivator>();
    VARIANT_BOOL recognised = VARIANT_FALSE;
    if (!activator || FAILED(activator->IsOpenApplication(process, &recognised)) || !recognised) continue;
    // The result of the activation call itself is ignored, so a plug-in counts as activated once
    // it was asked. On a reattach, one without the second interface is left out of the answer.
    if (activation == Activation::Attach) {
      (void)activator->Activate(process);
    } else if (auto second = entry.plugin.Query<IqxOpenApplicationActivator2>()) {
      (void)second->ActivateEx(process);
    } else {
      continue;
    }
    activated.push_back(entry.index);
  }
  return activated;
}

UnloadReport PluginLibrary::Unload() {
  UnloadReport report;
  if (!module_) return report;
  // The order matters: the plug-ins are finalised while all of them are still alive, then the
  // references held here and by the host go, and the module is freed last. Releasing a library
  // object after FreeLibrary could call code that is no longer mapped.
  for (auto &entry : plugins_)
    if (entry.plugin && SUCCEEDED(entry.initialized)) (void)entry.plugin->Finalize();
  plugins_.clear();
  registrator_.Reset();
  host_.ReleaseLibraryObjects();
  // Asked after the releases, so references dropped above no longer keep objects in the count.
  if (auto lockCount = Export<ModuleLockCountFunction>(module_, "QxModuleLockCount"))
    report.lockCount = lockCount();
  // The handle is cleared in the same step, so a second Unload, such as the destructor's, returns
  // at once.
  report.freed = FreeLibrary(std::exchange(module_, nullptr)) != FALSE;
  return report;
}

}  // namespace qx::host
