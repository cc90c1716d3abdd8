#include "plugins/safari/safari_support_plugin.h"

#include <utility>

#include "entry/services/host_service_cache.h"
#include "plugins/hookloading/hook_activation.h"
#include "plugins/hookloading/plugin_creation.h"
#include "plugins/hookloading/process_recognition.h"
#include "plugins/nodebuilders/node_builder_pair.h"
#include "plugins/safari/safari_controls_node_builder.h"
#include "plugins/safari/safari_page_dialogs_node_builder.h"

namespace qxOpenApps {

using namespace safari;

HRESULT CqxSafariSupportPlugin::Create(IrzBasePlugin **out) { return CreatePlugin<CqxSafariSupportPlugin>(out); }

// The first description writes "extension" in lower case: the host's text.
CqxSafariSupportPlugin::CqxSafariSupportPlugin()
    : errorKinds_({
          {{0x050A1B71, 0x4D41, 0x48D7, {0xA6, 0x77, 0x53, 0xBD, 0xB6, 0x63, 0x7B, 0x26}},
           OLESTR("Show the 'Unable to install Quorvix Safari Extension' message"),
           OLESTR("Specifies whether Quorvix will notify you when Quorvix Safari extension cannot be installed and "
                  "you need to reinstall Quorvix and/or Safari.")},
          {{0x28A1B1BB, 0xFF15, 0x46AA, {0xAB, 0x2C, 0x59, 0x81, 0x63, 0xC6, 0x9E, 0x53}},
           OLESTR("Show the 'Quorvix Safari Extension has been installed and you need to restart Safari' message"),
           OLESTR("Specifies whether Quorvix will ask you to restart Safari after Quorvix Safari Extension is "
                  "installed.")},
          {{0x09718FAF, 0xD6B9, 0x445A, {0x80, 0x0A, 0xA1, 0x93, 0x76, 0x90, 0x3B, 0x5F}},
           OLESTR("Show the 'Quorvix Safari Extension has been enabled and you need to restart Safari' message"),
           OLESTR("Specifies whether Quorvix will ask you to restart Safari after Quorvix Safari Extension has been "
                  "enabled.")},
      }) {}

void CqxSafariSupportPlugin::GetKey(GUID *key) {
  if (key) *key = kPluginKey;
}

HRESULT CqxSafariSupportPlugin::Initialize(IUnknown *host) {
  // A second initialisation without a finalisation stays one user.
  if (!std::exchange(initialized_, true)) HostServiceCache::AddUser(host);
  return S_OK;
}

HRESULT CqxSafariSupportPlugin::ReleaseServices() {
  if (HostServiceCache *cache = HostServiceCache::Current()) cache->Clear();
  return S_OK;
}

HRESULT CqxSafariSupportPlugin::Finalize() {
  // Only a user leaves the cache: a finalisation without initialisation
  // must not take another plug-in's place.
  if (std::exchange(initialized_, false)) HostServiceCache::RemoveUser();
  return S_OK;
}

HRESULT CqxSafariSupportPlugin::Notify(LONG) { return S_OK; }

LONG CqxSafariSupportPlugin::GetNodeBuilderCount() { return 2; }

HRESULT CqxSafariSupportPlugin::GetNodeBuilder(LONG index, IqxSysNodeBuilder **builder) {
  return MakeNodeBuilderAt<CqxSafariControlsNodeBuilder, CqxSafariPageDialogsNodeBuilder>(index, builder);
}

LONG CqxSafariSupportPlugin::ReservedQuery() { return 0; }

HRESULT CqxSafariSupportPlugin::ReservedNotify(LONG, LONG) { return S_OK; }

HRESULT CqxSafariSupportPlugin::IsOpenApplication(IUnknown *process, VARIANT_BOOL *result) {
  return ProcessHoldsModule(HostService<IqxProcesses>().Get(), process, {kBrowserModule, kWebContentModule},
                            result);
}

HRESULT CqxSafariSupportPlugin::Activate(IUnknown *process) {
  return ActivateHook(HostRoot().Get(), process, WebTestingOptions(), {kActivateLoader, kHookFile});
}

HRESULT CqxSafariSupportPlugin::ActivateEx(IUnknown *process) {
  return ActivateHook(nullptr, process, {}, {kActivateExLoader, kHookFile});
}

HRESULT CqxSafariSupportPlugin::IsOpenApplicationByModules(IUnknown *, IUnknown *modules, VARIANT_BOOL *result) {
  return ModuleListHolds(modules, {kBrowserModule, kWebContentModule}, result);
}

HRESULT CqxSafariSupportPlugin::GetErrorKindCount(LONG *count) { return errorKinds_.Count(count); }

HRESULT CqxSafariSupportPlugin::GetErrorKindId(LONG index, GUID *kind) { return errorKinds_.Id(index, kind); }

HRESULT CqxSafariSupportPlugin::GetErrorKindCaption(LONG index, BSTR *caption) {
  return errorKinds_.Caption(index, caption);
}

HRESULT CqxSafariSupportPlugin::GetErrorKindDescription(LONG index, BSTR *description) {
  return errorKinds_.Description(index, description);
}

}  // namespace qxOpenApps
