// The "Chrome Support" plug-in: recognises Chrome processes by "chrome.exe",
// activates its hook library in them through the host's hook loader,
// describes the Chrome open-application type and its recognition
// notifications, hands out the Chrome node builders, switches the web
// controls recording analyzer, and shares the host service cache with the
// Safari plug-in.
#pragma once
#include "entry/services/host_service_cache.h"
#include "plugins/chrome/chrome_identity.h"
#include "plugins/chrome/cr_controls_node_builder.h"
#include "plugins/chrome/page_dialogs_node_builder.h"
#include "plugins/hookloading/open_app_type_description.h"
#include "plugins/hookloading/recognition_error_kinds.h"
#include "plugins/nodebuilders/node_builder_factory.h"
#include "qxactivator.h"
#include "qxcom/object.h"
#include "qxnodebuilder.h"
#include "qxopenapptype.h"
#include "qxrecognitionerror.h"
#include "qxregistrator.h"

namespace qxOpenApps {

class CqxCrOpenAppPlugin
    : public qx::com::ComObject<qx::com::MultiThreaded, qx::com::Chain<IrzBasePlugin, IrzKeyItem>,
                                NodeBuilderFactory<CqxCrControlsNodeBuilder, CqxCrPageDialogsNodeBuilder>,
                                OpenAppTypeDescription<chrome::TypeIdentity>,
                                qx::com::Chain<IqxOpenApplicationActivator2, IqxOpenApplicationActivator>,
                                RecognitionErrorDescriptor<chrome::RecognitionErrors>> {
 public:
  // The registrator's factory.
  static HRESULT Create(IrzBasePlugin **out);

  // IrzKeyItem, in every interface that extends it.
  void STDMETHODCALLTYPE GetKey(GUID *key) override;

  // IrzBasePlugin
  HRESULT STDMETHODCALLTYPE Initialize(IUnknown *host) override;
  HRESULT STDMETHODCALLTYPE ReleaseServices() override;
  HRESULT STDMETHODCALLTYPE Finalize() override;
  HRESULT STDMETHODCALLTYPE Notify(LONG code) override;

  // IqxOpenApplicationActivator2
  HRESULT STDMETHODCALLTYPE IsOpenApplication(IUnknown *process, VARIANT_BOOL *result) override;
  HRESULT STDMETHODCALLTYPE Activate(IUnknown *process) override;
  HRESULT STDMETHODCALLTYPE ActivateEx(IUnknown *process) override;
  HRESULT STDMETHODCALLTYPE IsOpenApplicationByModules(IUnknown *process, IUnknown *modules,
                                                       VARIANT_BOOL *result) override;

 private:
  qx::com::ComPtr<IUnknown> host_;
  HostServiceCacheUse cacheUse_;
};

}  // namespace qxOpenApps
