// The application-side module service: plug-ins register the modules the
// host loads into tested processes, each with its verifier, which the host
// asks whether a process wants the module, and its values.
#pragma once
#include <mutex>
#include <vector>

#include "host/appside/module_values.h"
#include "host/host.h"
#include "qxcom/object.h"

namespace qx::host {

struct AppSideModule {
  LONG flags;
  qx::com::WString fileName;
  qx::com::ComPtr<IqxAppSideModuleVerifier> verifier;
  qx::com::ComPtr<ModuleValues> values;
};

class AppSideModules
    : public qx::com::ComObject<qx::com::MultiThreaded, IqxAppSideModulesImpl<AppSideModules>>,
      public RecordedObject {
 public:
  explicit AppSideModules(std::shared_ptr<CallRecorder> recorder);

  // The modules registered and not unregistered, in registration order.
  std::vector<AppSideModule> Modules() const;
  // How many registrations were ever made.
  size_t RegistrationCount() const;
  // The file names of the registered modules whose verifier accepts the
  // process, as the host decides what to load into it.
  std::vector<qx::com::WString> ModulesWantedIn(IUnknown *process) const;

  // E_INVALIDARG for a missing file name or verifier.
  HRESULT STDMETHODCALLTYPE RegisterAppSideModule(LONG flags, BSTR fileName,
                                                  IqxAppSideModuleVerifier *verifier,
                                                  IqxModuleValues **values) override;
  // E_INVALIDARG for values of no registered module.
  HRESULT STDMETHODCALLTYPE UnregisterAppSideModule(IqxModuleValues *values) override;

 private:
  mutable std::mutex lock_;
  std::vector<AppSideModule> modules_;
  size_t registrations_ = 0;
};

// A new service, published on the host's root, which keeps it. Throws
// std::bad_alloc.
AppSideModules &InstallAppSideModules(Host &host);

}  // namespace qx::host
