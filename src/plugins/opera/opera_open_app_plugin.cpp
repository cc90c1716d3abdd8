#include "plugins/opera/opera_open_app_plugin.h"

#include <windows.h>

#include <utility>
#include <vector>

#include "entry/services/host_service_cache.h"
#include "plugins/hookloading/hook_activation.h"
#include "plugins/hookloading/hook_type_library.h"
#include "plugins/hookloading/plugin_creation.h"
#include "plugins/hookloading/process_recognition.h"
#include "plugins/hookloading/recording_notice.h"
#include "plugins/hookloading/type_description.h"
#include "plugins/opera/opera_hook_choice.h"
#include "qxcom/result.h"
#include "recording/analyzer_registration.h"

namespace qxOpenApps {

using namespace opera;

namespace {

// The web-testing options without the table of patterns, then the switch of
// Opera's hook.
std::span<const ForwardedOption> OperaOptions() {
  static const std::vector<ForwardedOption> options = [] {
    const std::span<const ForwardedOption> shared = WebTestingOptionsWithoutPatterns();
    std::vector<ForwardedOption> all(shared.begin(), shared.end());
    all.push_back({kHookSwitchOption, OptionConversion::Boolean, kHookSwitchOption});
    return all;
  }();
  return options;
}

}  // namespace

HRESULT CqxOperaOpenAppPlugin::Create(IrzBasePlugin **out) {
  return CreatePlugin<CqxOperaOpenAppPlugin>(out);
}

void CqxOperaOpenAppPlugin::GetKey(GUID *key) {
  if (key) *key = kPluginKey;
}

HRESULT CqxOperaOpenAppPlugin::Initialize(IUnknown *host) {
  RegisterHookTypeLibrary(kPrestoHookFile);
  host_ = host;
  if (!std::exchange(initialized_, true)) HostServiceCache::OfferStandbyRoot(host);
  (void)SwitchWebControlsAnalyzer(host, kPluginKey, true);
  return S_OK;
}

HRESULT CqxOperaOpenAppPlugin::ReleaseServices() { return S_OK; }

HRESULT CqxOperaOpenAppPlugin::Finalize() {
  (void)SwitchWebControlsAnalyzer(host_.Get(), kPluginKey, false);
  host_.Reset();
  if (std::exchange(initialized_, false)) HostServiceCache::WithdrawStandbyRoot();
  return S_OK;
}

HRESULT CqxOperaOpenAppPlugin::Notify(LONG code) {
  return SwitchAnalyzerOnNotice(host_.Get(), kPluginKey, code);
}

HRESULT CqxOperaOpenAppPlugin::IsOpenApplication(IUnknown *process, VARIANT_BOOL *result) {
  QX_RETURN_E_POINTER_IF_NULL(result);
  *result = VARIANT_FALSE;
  qx::com::ComPtr<IqxModuleList> modules = ProcessModuleList(host_.Get(), process);
  if (!modules) return S_OK;
  return IsOpenApplicationByModules(process, modules.Get(), result);
}

HRESULT CqxOperaOpenAppPlugin::Activate(IUnknown *process) {
  (void)ActivateHook(host_.Get(), process, OperaOptions(), {kActivateLoader, hookLibrary_.c_str()});
  return S_OK;
}

HRESULT CqxOperaOpenAppPlugin::ActivateEx(IUnknown *process) {
  (void)ActivateHook(host_.Get(), process, {}, {kActivateExLoader, hookLibrary_.c_str()});
  return S_OK;
}

HRESULT CqxOperaOpenAppPlugin::IsOpenApplicationByModules(IUnknown *, IUnknown *modules,
                                                          VARIANT_BOOL *result) {
  QX_RETURN_E_POINTER_IF_NULL(result);
  *result = VARIANT_FALSE;
  qx::com::ComPtr<IqxModuleList> list = qx::com::ComPtr<IUnknown>(modules).Query<IqxModuleList>();
  const std::optional<const OLECHAR *> hook = OperaHookLibraryOf(list.Get());
  if (!hook) return S_OK;
  hookLibrary_ = *hook;
  *result = VARIANT_TRUE;
  return S_OK;
}

HRESULT CqxOperaOpenAppPlugin::GetTypeIconByName(BSTR name, HBITMAP *icon) {
  // The name is compared exactly; any other name writes nothing.
  if (name && icon && qx::com::WStringView(name, SysStringLen(name)) == kPrestoIconName)
    (void)LoadTypeIcon(kPrestoIconBitmap, icon);
  return S_OK;
}

}  // namespace qxOpenApps
