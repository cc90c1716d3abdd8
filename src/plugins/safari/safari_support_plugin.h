// The "Safari Support" plug-in: recognises Safari's browser and web-content
// processes, activates its hook library in them through the host's hook
// loader and answers what the loader said, describes the Safari
// open-application type with an icon it keeps, lists three recognition
// notifications and hands out the Safari node builders. It keeps no host
// object: services and options come through the host service cache, which
// it shares with the Chrome plug-in. It switches no recording analyzer and
// registers no type library.
#pragma once
#include "entry/services/host_service_cache.h"
#include "plugins/safari/safari_controls_node_builder.h"
#include "plugins/safari/safari_page_dialogs_node_builder.h"
#include "plugins/hookloading/open_app_type_description.h"
#include "plugins/hookloading/recognition_error_kinds.h"
#include "plugins/nodebuilders/node_builder_factory.h"
#include "plugins/safari/safari_identity.h"
#include "qxactivator.h"
#include "qxcom/object.h"
#include "qxnodebuilder.h"
#include "qxopenapptype.h"
#include "qxrecognitionerror.h"
#include "qxregistrator.h"

namespace qxOpenApps {

class CqxSafariSupportPlugin
    : public qx::com::ComObject<
          qx::com::MultiThreaded, qx::com::Chain<IrzBasePlugin, IrzKeyItem>,
          NodeBuilderFactory<CqxSafariControlsNodeBuilder, CqxSafariPageDialogsNodeBuilder>,
          qx::com::Chain<IqxOpenApplicationActivator2, IqxOpenApplicationActivator>,
          OpenAppTypeDescription<safari::TypeIdentity>,
          RecognitionErrorDescriptor<safari::RecognitionErrors>> {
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
  HostServiceCacheUse cacheUse_;
};

}  // namespace qxOpenApps
