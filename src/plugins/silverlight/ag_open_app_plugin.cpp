#include "plugins/silverlight/ag_open_app_plugin.h"

#include <windows.h>

#include "entry/product_location.h"
#include "entry/services/host_service_cache.h"
#include "plugins/hookloading/hook_loader.h"
#include "plugins/hookloading/hook_type_library.h"
#include "plugins/hookloading/process_recognition.h"
#include "plugins/hookloading/type_description.h"
#include "plugins/silverlight/object_descriptions.h"
#include "plugins/silverlight/patcher_values.h"
#include "plugins/silverlight/silverlight_identity.h"
#include "plugins/silverlight/tools_folder.h"
#include "qxcom/bstr.h"
#include "qxcom/result.h"

namespace qxOpenApps {

using namespace silverlight;
using qx::com::Bstr;
using qx::com::ComPtr;

namespace {

// Looked up for each use instead of being kept; the pointer is empty when the host offers no such
// service, so callers test it.
ComPtr<IqxAppSideModules> AppSideModules(IUnknown *root) {
  return RequestHostService(root, __uuidof(IqxAppSideModules)).Query<IqxAppSideModules>();
}

}  // namespace

// Detach passes the plug-in's reference on to the caller, who must release it. The out pointer
// stays null when creation fails.
HRESULT CqxAgOpenAppPlugin::Create(IrzBasePlugin **out) {
  QX_RETURN_E_POINTER_IF_NULL(out);
  *out = nullptr;
  ComPtr<CqxAgOpenAppPlugin> plugin = qx::com::MakeObject<CqxAgOpenAppPlugin>();
  if (!plugin) return E_OUTOFMEMORY;
  *out = static_cast<IrzBasePlugin *>(plugin.Detach());
  return S_OK;
}

// The order of the entries sets the indexes the host uses: 0 for an application that was not
// prepared, 1 for an unsupported patcher version, 2 for a partially supported Silverlight version
// and 3 for an unsupported one.
CqxAgOpenAppPlugin::CqxAgOpenAppPlugin()
    : switches_{false, false, true},
      errorKinds_({
          {{0x2C8D644B, 0xFACC, 0x4C6C, {0xAF, 0x7F, 0x0F, 0xAC, 0xB5, 0x42, 0xF9, 0x4A}},
           OLESTR("Show the 'Silverlight Application Was Not Properly Prepared for Testing' message"),
           OLESTR("Specifies whether Quorvix will display a notification when you try to test a Silverlight "
                  "application that was not properly prepared with the qxAgPatcher utility.")},
          {{0x2556EDD7, 0x481F, 0x4133, {0x8B, 0x91, 0xEF, 0x91, 0xF2, 0x99, 0x33, 0x5B}},
           OLESTR("Show the 'Silverlight Application Was Processed by Unsupported Version of qxAgPatcher' "
                  "message"),
           OLESTR("Specifies whether Quorvix will display a notification when you try to test a Silverlight "
                  "application that was processed by an unsupported version of the qxAgPatcher utility.")},
          {{0x253739AA, 0x84C4, 0x4A6F, {0xBA, 0xC3, 0x45, 0xA8, 0x37, 0x8F, 0x92, 0x52}},
           OLESTR("Show the 'Partially Supported Silverlight Version' message"),
           OLESTR(
               "Specifies whether Quorvix will display a notification when you try to test a Silverlight "
               "application and the Silverlight version installed on the computer is partially supported by "
               "Quorvix.")},
          {{0x245DFC6B, 0x33AF, 0x4603, {0x96, 0x32, 0xBB, 0x04, 0x0C, 0xAF, 0x58, 0xDA}},
           OLESTR("Show the 'Unsupported Silverlight Version' message"),
           OLESTR("Specifies whether Quorvix will display a notification when you try to test a Silverlight "
                  "application on a computer where an unsupported version of Silverlight is installed.")},
      }) {}

void CqxAgOpenAppPlugin::GetKey(GUID *key) {
  if (key) *key = kPluginKey;
}

HRESULT CqxAgOpenAppPlugin::Initialize(IUnknown *host) {
  RegisterHookTypeLibrary(kHookFile);
  host_ = host;
  // This must precede the test below: the constructor leaves the patcher off, so without the read
  // the module would not be registered. The host is stored earlier still, because the registration
  // looks up its service through it.
  switches_ = ReadHostSwitches(GetCommandLineW());
  if (!switches_.patcherOff) RegisterAppSideModule();
  return S_OK;
}

void CqxAgOpenAppPlugin::RegisterAppSideModule() {
  ComPtr<IqxAppSideModules> modules = AppSideModules(host_.Get());
  // A filled moduleValues_ also marks the module as registered, so a repeated call does not
  // register it twice.
  if (!modules || moduleValues_) return;
  const Bstr file(kAppSideModuleFile);
  if (FAILED(modules->RegisterAppSideModule(0, file.Get(), this, moduleValues_.ReleaseAndGetAddressOf())) ||
      !moduleValues_) {
    // A failed call and a success without an object are treated alike. The member is left empty,
    // so Finalize has nothing to undo and a later call may try again.
    moduleValues_.Reset();
    return;
  }
  // The tool values and the URI patterns are set one by one and committed together at the end. A
  // value that is refused does not stop the others. The temporary strings last until their
  // SetValue call has returned.
  std::vector<PatcherValue> values = PatcherToolValues(ToolsFolder());
  values.push_back(UriPatternsValue(GetProductPath()));
  for (const PatcherValue &value : values)
    (void)moduleValues_->SetValue(Bstr(value.name).Get(), Bstr(qx::com::WStringView(value.text)).Get());
  (void)moduleValues_->CommitValues();
}

HRESULT CqxAgOpenAppPlugin::ReleaseServices() { return S_OK; }

HRESULT CqxAgOpenAppPlugin::Finalize() {
  // The local pointer keeps the values object alive through both steps, since
  // UnregisterAppSideModule takes it as its argument after ReleaseModule has been called.
  if (ComPtr<IqxModuleValues> values = std::move(moduleValues_)) {
    (void)values->ReleaseModule();
    if (ComPtr<IqxAppSideModules> modules = AppSideModules(host_.Get()))
      (void)modules->UnregisterAppSideModule(values.Get());
  }
  // The host may be dropped only now, because the service lookup above goes through it.
  host_.Reset();
  return S_OK;
}

HRESULT CqxAgOpenAppPlugin::Notify(LONG) { return S_OK; }

HRESULT CqxAgOpenAppPlugin::GetDependencyCount(LONG *count) {
  QX_RETURN_E_POINTER_IF_NULL(count);
  *count = 1;
  return S_OK;
}

HRESULT CqxAgOpenAppPlugin::GetDependency(LONG index, GUID *plugin) {
  QX_RETURN_E_POINTER_IF_NULL(plugin);
  // GetDependencyCount reports one dependency, so 0 is the only valid index.
  if (index != 0) return E_INVALIDARG;
  *plugin = kDependency;
  return S_OK;
}

HRESULT CqxAgOpenAppPlugin::Activate(IUnknown *, IUnknown *process) {
  // A process without a hook loader is no error; there is simply nothing to load, and the host
  // still gets S_OK.
  ComPtr<IDispatch> loader = FindHookLoader(process);
  if (!loader) return S_OK;
  // Here the load request comes first, and the options follow it.
  (void)LoadHookModule(loader.Get(), kActivateLoader, kHookFile);
  (void)SetHookOption(loader.Get(), kExtendedTreeSetting, ReadExtendedTreeSetting(host_.Get()));
  (void)SetHookOption(loader.Get(), kHitTestOptionA, qx::com::Variant::Bool(switches_.hitTestA));
  (void)SetHookOption(loader.Get(), kHitTestOptionB, qx::com::Variant::Bool(switches_.hitTestB));
  return S_OK;
}

// Unlike Activate, this requests only the load, with its own loader constant, and sends no
// options.
HRESULT CqxAgOpenAppPlugin::ActivateEx(IUnknown *, IUnknown *process) {
  if (ComPtr<IDispatch> loader = FindHookLoader(process))
    (void)LoadHookModule(loader.Get(), kActivateExLoader, kHookFile);
  return S_OK;
}

// The answer is VARIANT_FALSE, with descriptions left untouched, when the request does not support
// the expected interface or cannot name its object type. Otherwise the type alone decides what is
// described.
VARIANT_BOOL CqxAgOpenAppPlugin::GetObjectDescriptions(IUnknown *request, VARIANT *descriptions) {
  auto described = ComPtr<IUnknown>(request).Query<IqxObjectDescriptionRequest>();
  GUID type = GUID_NULL;
  if (!described || FAILED(described->GetObjectType(&type))) return VARIANT_FALSE;
  return DescribeObjectsOfType(type, descriptions);
}

HRESULT CqxAgOpenAppPlugin::Reserved4(IUnknown *) { return S_OK; }

HRESULT CqxAgOpenAppPlugin::OnSettingChanged(IUnknown *settings, REFGUID projectNode) {
  // Only the node last given to AttachProjectNode counts. Until that call projectNode_ is
  // GUID_NULL, so a change on a real project node is ignored.
  if (projectNode == projectNode_ && IsExtendedTreeSetting(settings)) treeSetting_.Apply(host_.Get());
  return S_OK;
}

HRESULT CqxAgOpenAppPlugin::Reserved6(IUnknown *) { return S_OK; }

HRESULT CqxAgOpenAppPlugin::DescribeSettings(IUnknown *container) {
  DescribeExtendedTreeSetting(host_.Get(), container);
  return S_OK;
}

HRESULT CqxAgOpenAppPlugin::Reserved5() { return S_OK; }

HRESULT CqxAgOpenAppPlugin::AttachProjectNode(IUnknown *settings, REFGUID projectNode) {
  // The node is remembered whichever setting is being attached, since OnSettingChanged compares
  // against it. Applying the setting right away publishes the project's value without waiting for
  // the user to change it.
  projectNode_ = projectNode;
  if (IsExtendedTreeSetting(settings)) treeSetting_.Apply(host_.Get());
  return S_OK;
}

VARIANT_BOOL CqxAgOpenAppPlugin::VerifyProcess(IUnknown *process) {
  // With the patcher off, every process is refused before its modules are looked at.
  if (switches_.patcherOff) return VARIANT_FALSE;
  // Starting from false makes it possible to ignore the return code below: the flag turns true
  // only when the browser module was found.
  VARIANT_BOOL inBrowser = VARIANT_FALSE;
  (void)ProcessHoldsModule(host_.Get(), process, kBrowserModule, &inBrowser);
  return inBrowser;
}

}  // namespace qxOpenApps
