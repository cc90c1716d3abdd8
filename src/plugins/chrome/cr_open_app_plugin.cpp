#include "plugins/chrome/cr_open_app_plugin.h"

#include <windows.h>

#include "entry/services/host_service_cache.h"
#include "plugins/chrome/chrome_identity.h"
#include "plugins/hookloading/hook_activation.h"
#include "plugins/hookloading/hook_type_library.h"
#include "plugins/hookloading/process_recognition.h"
#include "plugins/hookloading/recording_notice.h"
#include "plugins/hookloading/type_description.h"
#include "qxcom/result.h"
#include "recording/analyzer_registration.h"

namespace qxOpenApps {

using namespace chrome;

HRESULT CqxCrOpenAppPlugin::Create(IrzBasePlugin **out) {
  QX_RETURN_E_POINTER_IF_NULL(out);
  *out = nullptr;
  qx::com::ComPtr<CqxCrOpenAppPlugin> plugin = qx::com::MakeObject<CqxCrOpenAppPlugin>();
  if (!plugin) return E_OUTOFMEMORY;
  *out = static_cast<IrzBasePlugin *>(plugin.Detach());
  return S_OK;
}

CqxCrOpenAppPlugin::CqxCrOpenAppPlugin()
    : errorKinds_({
          {{0x2E3D2518, 0xA623, 0x4853, {0x97, 0x80, 0x00, 0xC8, 0x38, 0x79, 0xC4, 0x8A}},
           OLESTR("Show the 'Quorvix Chrome Extension Is Not Installed or Is Disabled' message"),
           OLESTR(
               "Specifies whether Quorvix will display a notification when you try to access a web page in "
               "Chrome when the Quorvix Extension is not enabled.")},
          // The two blanks after "try to" are the host's text.
          {{0x23FFEED6, 0x422D, 0x4434, {0x95, 0x8E, 0x79, 0xDD, 0x72, 0x6D, 0x9D, 0x50}},
           OLESTR("Show notifications on Chrome command-line switches"),
           OLESTR(
               "Specifies whether Quorvix will display a notification when you try to  access a web page in "
               "Chrome that was launched with or without significant command-line switches.")},
      }) {}

void CqxCrOpenAppPlugin::GetKey(GUID *key) {
  if (key) *key = kPluginKey;
}

HRESULT CqxCrOpenAppPlugin::Initialize(IUnknown *host) {
  RegisterHookTypeLibrary(kHookFile);
  host_ = host;
  HostServiceCache::AddUser(host);
  initialized_ = true;
  (void)SwitchWebControlsAnalyzer(host, kPluginKey, true);
  return S_OK;
}

HRESULT CqxCrOpenAppPlugin::ReleaseServices() {
  if (HostServiceCache *cache = HostServiceCache::Current()) cache->Clear();
  return S_OK;
}

HRESULT CqxCrOpenAppPlugin::Finalize() {
  (void)SwitchWebControlsAnalyzer(host_.Get(), kPluginKey, false);
  host_.Reset();
  // Only a user leaves the cache: a finalisation without initialisation
  // must not take another plug-in's place.
  if (std::exchange(initialized_, false)) HostServiceCache::RemoveUser();
  return S_OK;
}

HRESULT CqxCrOpenAppPlugin::Notify(LONG code) {
  return SwitchAnalyzerOnNotice(host_.Get(), kPluginKey, code);
}

HRESULT CqxCrOpenAppPlugin::IsOpenApplication(IUnknown *process, VARIANT_BOOL *result) {
  return ProcessHoldsModule(host_.Get(), process, kBrowserModule, result);
}

HRESULT CqxCrOpenAppPlugin::Activate(IUnknown *process) {
  ActivateHook(host_.Get(), process, WebTestingOptions(), {kActivateLoader, kHookFile});
  return S_OK;
}

HRESULT CqxCrOpenAppPlugin::ActivateEx(IUnknown *process) {
  ActivateHook(host_.Get(), process, {}, {kActivateExLoader, kHookFile});
  return S_OK;
}

HRESULT CqxCrOpenAppPlugin::IsOpenApplicationByModules(IUnknown *, IUnknown *modules, VARIANT_BOOL *result) {
  return ModuleListHolds(modules, kBrowserModule, result);
}

}  // namespace qxOpenApps
