// The "Silverlight Application Support" plug-in: a dependent plug-in that
// has its hook library loaded into the processes of the plug-in it depends
// on, registers the application-side module with the values of the package
// patcher and wants it only in Internet Explorer, describes the Silverlight
// open-application type and the methods that reach its objects, contributes
// the extended-tree project setting and passes its changes on, and lists
// its recognition notifications.
#pragma once
#include "host_appside.h"
#include "plugins/hookloading/open_app_type_description.h"
#include "plugins/hookloading/recognition_error_kinds.h"
#include "plugins/silverlight/extended_tree_setting.h"
#include "plugins/silverlight/host_switches.h"
#include "plugins/silverlight/silverlight_identity.h"
#include "qxactivator.h"
#include "qxcom/object.h"
#include "qxobjectdescription.h"
#include "qxopenapptype.h"
#include "qxprojectsettings.h"
#include "qxrecognitionerror.h"
#include "qxregistrator.h"

namespace qxOpenApps {

class CqxAgOpenAppPlugin
    : public qx::com::ComObject<
          qx::com::MultiThreaded, qx::com::Chain<IrzBasePlugin, IrzKeyItem>,
          IqxOpenApplicationDependentActivator, OpenAppTypeDescription<silverlight::TypeIdentity>,
          IqxOpenApplicationObjectDescriptionProvider, IqxProjectNodeSettingsUpdateListener,
          IqxProjectNodeSettingsProvider, RecognitionErrorDescriptor, IqxAppSideModuleVerifier> {
 public:
  // The registrator's factory.
  static HRESULT Create(IrzBasePlugin **out);

  CqxAgOpenAppPlugin();

  // IrzKeyItem, in every interface that extends it.
  void STDMETHODCALLTYPE GetKey(GUID *key) override;

  // IrzBasePlugin
  HRESULT STDMETHODCALLTYPE Initialize(IUnknown *host) override;
  HRESULT STDMETHODCALLTYPE ReleaseServices() override;
  HRESULT STDMETHODCALLTYPE Finalize() override;
  HRESULT STDMETHODCALLTYPE Notify(LONG code) override;

  // IqxOpenApplicationDependentActivator
  HRESULT STDMETHODCALLTYPE GetDependencyCount(LONG *count) override;
  HRESULT STDMETHODCALLTYPE GetDependency(LONG index, GUID *plugin) override;
  HRESULT STDMETHODCALLTYPE Activate(IUnknown *context, IUnknown *process) override;
  HRESULT STDMETHODCALLTYPE ActivateEx(IUnknown *context, IUnknown *process) override;

  // IqxOpenApplicationObjectDescriptionProvider
  VARIANT_BOOL STDMETHODCALLTYPE GetObjectDescriptions(IUnknown *request, VARIANT *descriptions) override;

  // IqxProjectNodeSettingsUpdateListener
  HRESULT STDMETHODCALLTYPE Reserved4(IUnknown *argument) override;
  HRESULT STDMETHODCALLTYPE OnSettingChanged(IUnknown *settings, REFGUID projectNode) override;
  HRESULT STDMETHODCALLTYPE Reserved6(IUnknown *argument) override;

  // IqxProjectNodeSettingsProvider
  HRESULT STDMETHODCALLTYPE DescribeSettings(IUnknown *container) override;
  HRESULT STDMETHODCALLTYPE Reserved5() override;
  HRESULT STDMETHODCALLTYPE AttachProjectNode(IUnknown *settings, REFGUID projectNode) override;

  // IqxAppSideModuleVerifier
  VARIANT_BOOL STDMETHODCALLTYPE VerifyProcess(IUnknown *process) override;

 private:
  void RegisterAppSideModule();
  const RecognitionErrorKinds &ErrorKinds() const override { return errorKinds_; }

  qx::com::ComPtr<IUnknown> host_;
  GUID projectNode_ = GUID_NULL;
  silverlight::ExtendedTreeBroadcast treeSetting_;
  silverlight::HostSwitches switches_;  // patcher off until Initialize reads the command line
  qx::com::ComPtr<IqxModuleValues> moduleValues_;
  const RecognitionErrorKinds errorKinds_;
};

}  // namespace qxOpenApps
