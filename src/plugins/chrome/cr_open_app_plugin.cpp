#include "plugins/chrome/cr_open_app_plugin.h"

#include <windows.h>

#include "entry/services/host_service_cache.h"
#include "plugins/chrome/chrome_identity.h"
#include "plugins/hookloading/hook_activation.h"
#include "plugins/hookloading/hook_type_library.h"
#include "plugins/hookloading/plugin_creation.h"
#include "plugins/hookloading/process_recognition.h"
#include "plugins/hookloading/recording_notice.h"
#include "plugins/hookloading/type_description.h"
#include "qxcom/result.h"
#include "recording/analyzer_registration.h"

namespace qxOpenApps {

using namespace chrome;

HRESULT CqxCrOpenAppPlugin::Create(IrzBasePlugin **out) { return CreatePlugin<CqxCrOpenAppPlugin>(out); }

void CqxCrOpenAppPlugin::GetKey(GUID *key) {
  if (key) *key = kPluginKey;
}

HRESULT CqxCrOpenAppPlugin::Initialize(IUnknown *host) {
  RegisterHookTypeLibrary(kHookFile);
  host_ = host;
  cacheUse_.Join(host);
  (void)SwitchWebControlsAnalyzer(host, kPluginKey, true);
  return S_OK;
}

HRESULT CqxCrOpenAppPlugin::ReleaseServices() {
  // The cache may not exist, hence the test. The flag initialized_ stays as it is, so Finalize
  // still gives up this plug-in's place afterwards.
  if (HostServiceCache *cache = HostServiceCache::Current()) cache->Clear();
  return S_OK;
}

HRESULT CqxCrOpenAppPlugin::Finalize() {
  (void)SwitchWebControlsAnalyzer(host_.Get(), kPluginKey, false);
  host_.Reset();
  cacheUse_.Leave();
  return S_OK;
}

HRESULT CqxCrOpenAppPlugin::Notify(LONG code) {
  return SwitchAnalyzerOnNotice(host_.Get(), kPluginKey, code);
}

HRESULT CqxCrOpenAppPlugin::IsOpenApplication(IUnknown *process, VARIANT_BOOL *result) {
  return ProcessHoldsModule(host_.Get(), process, kBrowserModule, result);
}

HRESULT CqxCrOpenAppPlugin::Activate(IUnknown *process) {
  (void)ActivateHook(host_.Get(), process, WebTestingOptions(), {kActivateLoader, kHookFile});
  return S_OK;
}

HRESULT CqxCrOpenAppPlugin::ActivateEx(IUnknown *process) {
  (void)ActivateHook(host_.Get(), process, {}, {kActivateExLoader, kHookFile});
  return S_OK;
}

HRESULT CqxCrOpenAppPlugin::IsOpenApplicationByModules(IUnknown *, IUnknown *modules, VARIANT_BOOL *result) {
  return ModuleListHolds(modules, kBrowserModule, result);
}

}  // namespace qxOpenApps
