/*
 * Keeps a mutex-guarded list of registrations, each joining a file name and verifier to a values
 * object made when it is registered. That values object is also the key that takes the
 * registration out again. Calls are recorded before their arguments are checked, so refused ones
 * are recorded too.
 */
#include "host/appside/app_side_modules.h"

#include <new>

#include "host/text/bstr_text.h"
#include "qxcom/result.h"
#include "qxcom/utf8.h"

namespace qx::host {

using qx::com::ComPtr;

AppSideModules::AppSideModules(std::shared_ptr<CallRecorder> recorder)
    : RecordedObject(std::move(recorder), "AppSideModules") {}

std::vector<AppSideModule> AppSideModules::Modules() const {
  std::lock_guard guard(lock_);
  return modules_;
}

size_t AppSideModules::RegistrationCount() const {
  std::lock_guard guard(lock_);
  return registrations_;
}

// Works on a copy whose references keep each verifier alive, so a module unregistered meanwhile
// may still be asked and listed.
std::vector<qx::com::WString> AppSideModules::ModulesWantedIn(IUnknown *process) const {
  std::vector<qx::com::WString> wanted;
  // Asked outside the lock: a verifier may call back into the host.
  for (const AppSideModule &module : Modules())
    if (module.verifier->VerifyProcess(process) != VARIANT_FALSE) wanted.push_back(module.fileName);
  return wanted;
}

HRESULT AppSideModules::RegisterAppSideModule(LONG flags, BSTR fileName, IqxAppSideModuleVerifier *verifier,
                                              IqxModuleValues **values) {
  Record(3, flags, static_cast<const OLECHAR *>(fileName), static_cast<const IUnknown *>(verifier));
  QX_RETURN_E_POINTER_IF_NULL(values);
  *values = nullptr;
  if (!fileName || !*fileName || !verifier) return E_INVALIDARG;
  const qx::com::WString name = TextOf(fileName);
  auto made = qx::com::MakeObject<ModuleValues>(Recorder(), qx::com::ToUtf8(name));
  if (!made) return E_OUTOFMEMORY;
  {
    // The name is not looked up first: registering one file twice gives two entries, each with its
    // own values.
    std::lock_guard guard(lock_);
    modules_.push_back({flags, name, ComPtr<IqxAppSideModuleVerifier>(verifier), made});
    // Never lowered: two registrations and one removal leave 2 here and one module listed.
    ++registrations_;
  }
  *values = made.Detach();
  return S_OK;
}

HRESULT AppSideModules::UnregisterAppSideModule(IqxModuleValues *values) {
  Record(4, static_cast<const IUnknown *>(values));
  AppSideModule removed;  // released outside the lock
  // Declared after removed, so it is destroyed first and the lock is free when the references go.
  std::lock_guard guard(lock_);
  for (auto module = modules_.begin(); module != modules_.end(); ++module) {
    if (static_cast<IqxModuleValues *>(module->values.Get()) != values) continue;
    removed = std::move(*module);
    modules_.erase(module);
    return S_OK;
  }
  return E_INVALIDARG;
}

AppSideModules &InstallAppSideModules(Host &host) {
  auto service = qx::com::MakeObject<AppSideModules>(host.Recorder());
  if (!service) throw std::bad_alloc();
  host.AddService(__uuidof(IqxAppSideModules), service.Query<IUnknown>());
  return *service.Get();
}

}  // namespace qx::host
