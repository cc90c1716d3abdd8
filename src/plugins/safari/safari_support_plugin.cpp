#include "plugins/safari/safari_support_plugin.h"

#include "entry/services/host_service_cache.h"
#include "plugins/hookloading/hook_activation.h"
#include "plugins/hookloading/plugin_creation.h"
#include "plugins/hookloading/process_recognition.h"

namespace qxOpenApps {

using namespace safari;

HRESULT CqxSafariSupportPlugin::Create(IrzBasePlugin **out) {
  return CreatePlugin<CqxSafariSupportPlugin>(out);
}

void CqxSafariSupportPlugin::GetKey(GUID *key) {
  if (key) *key = kPluginKey;
}

HRESULT CqxSafariSupportPlugin::Initialize(IUnknown *host) {
  cacheUse_.Join(host);
  return S_OK;
}

HRESULT CqxSafariSupportPlugin::ReleaseServices() {
  if (HostServiceCache *cache = HostServiceCache::Current()) cache->Clear();
  return S_OK;
}

HRESULT CqxSafariSupportPlugin::Finalize() {
  cacheUse_.Leave();
  return S_OK;
}

HRESULT CqxSafariSupportPlugin::Notify(LONG) { return S_OK; }

HRESULT CqxSafariSupportPlugin::IsOpenApplication(IUnknown *process, VARIANT_BOOL *result) {
  return ProcessHoldsModule(HostService<IqxProcesses>().Get(), process, {kBrowserModule, kWebContentModule},
                            result, ModuleScan::kWholeList);
}

HRESULT CqxSafariSupportPlugin::Activate(IUnknown *process) {
  return ActivateHook(HostRoot().Get(), process, WebTestingOptions(), {kActivateLoader, kHookFile});
}

HRESULT CqxSafariSupportPlugin::ActivateEx(IUnknown *process) {
  return ActivateHook(nullptr, process, {}, {kActivateExLoader, kHookFile});
}

HRESULT CqxSafariSupportPlugin::IsOpenApplicationByModules(IUnknown *, IUnknown *modules,
                                                           VARIANT_BOOL *result) {
  return ModuleListHolds(modules, {kBrowserModule, kWebContentModule}, result, ModuleScan::kWholeList);
}

}  // namespace qxOpenApps
