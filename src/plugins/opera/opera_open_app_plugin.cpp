#include "plugins/opera/opera_open_app_plugin.h"

#include <windows.h>

#include <array>
#include <utility>

#include "entry/services/host_service_cache.h"
#include "plugins/hookloading/hook_activation.h"
#include "plugins/hookloading/hook_type_library.h"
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
  static const std::array<ForwardedOption, 5> options = [] {
    std::array<ForwardedOption, 5> all{};
    const std::span<const ForwardedOption> shared = WebTestingOptionsWithoutPatterns();
    std::copy(shared.begin(), shared.end(), all.begin());
    all.back() = {kHookSwitchOption, OptionConversion::Boolean, kHookSwitchOption};
    return all;
  }();
  return options;
}

}  // namespace

HRESULT CqxOperaOpenAppPlugin::Create(IrzBasePlugin **out) {
  QX_RETURN_E_POINTER_IF_NULL(out);
  *out = nullptr;
  qx::com::ComPtr<CqxOperaOpenAppPlugin> plugin = qx::com::MakeObject<CqxOperaOpenAppPlugin>();
  if (!plugin) return E_OUTOFMEMORY;
  *out = static_cast<IrzBasePlugin *>(plugin.Detach());
  return S_OK;
}

CqxOperaOpenAppPlugin::CqxOperaOpenAppPlugin()
    : errorKinds_({
          {{0x217D1BD5, 0x197F, 0x4924, {0x8B, 0x48, 0xE0, 0xBF, 0x7E, 0xED, 0xC1, 0x79}},
           OLESTR("Show the 'Quorvix does not support Opera versions earlier than 12' message"),
           OLESTR("Specifies whether Quorvix will display a notification when you try to access a web page "
                  "in an "
                  "Opera version earlier than 12.")},
          // The only caption that ends with a period, as the host knows it.
          {{0x3408DAE4, 0xF848, 0x45A3, {0x97, 0xDC, 0x5C, 0x1D, 0x55, 0xE8, 0x75, 0x37}},
           OLESTR("Show the 'Quorvix Opera Extension has been installed and you need to restart Opera' "
                  "message."),
           OLESTR("Specifies whether Quorvix will ask you to restart Opera after Quorvix Opera Extension is "
                  "installed.")},
          {{0x19A58B25, 0x6246, 0x490B, {0x91, 0x8D, 0x10, 0x08, 0xEE, 0xBF, 0xE3, 0x80}},
           OLESTR("Show the 'Quorvix Opera Extension is disabled' message"),
           OLESTR(
               "Specifies whether Quorvix will display a notification when you try to access a web page in "
               "Opera while the Quorvix Opera Extension is not enabled.")},
          {{0xC5EBB1D2, 0xC229, 0x4B36, {0x91, 0x88, 0xE2, 0x66, 0x02, 0xC1, 0x5B, 0x0B}},
           OLESTR("Show the 'Microsoft Active Accessibility has been enabled and you need to restart Opera' "
                  "message"),
           OLESTR("Specifies whether Quorvix will ask you to restart Opera after Active Accessibility is "
                  "enabled.")},
      }) {}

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
  ActivateHook(host_.Get(), process, OperaOptions(), {kActivateLoaderId, hookLibrary_.c_str()});
  return S_OK;
}

HRESULT CqxOperaOpenAppPlugin::ActivateEx(IUnknown *process) {
  ActivateHook(host_.Get(), process, {}, {kActivateExLoaderId, hookLibrary_.c_str()});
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
