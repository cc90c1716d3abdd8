// The "Opera Support" plug-in: recognises Presto and Chromium-based Opera
// processes by their modules and the version of opera.exe, activates the
// matching hook library in them through the host's hook loader, describes
// the Opera open-application type with its recognition notifications and
// its two icons, hands out the Presto and Chromium builders, and switches
// the web controls recording analyzer. It owns no share of the host service
// cache; while no owner is initialised its test objects make one from the
// plug-in's root, which this plug-in's finalisation takes down again.
#pragma once
#include "plugins/hookloading/open_app_type_description.h"
#include "plugins/hookloading/recognition_error_kinds.h"
#include "plugins/nodebuilders/node_builder_factory.h"
#include "plugins/opera/cr_opera_controls_node_builder.h"
#include "plugins/opera/cr_opera_page_dialogs_node_builder.h"
#include "plugins/opera/opera_controls_node_builder.h"
#include "plugins/opera/opera_identity.h"
#include "qxactivator.h"
#include "qxcom/object.h"
#include "qxcom/wstring.h"
#include "qxnodebuilder.h"
#include "qxopenapptype.h"
#include "qxrecognitionerror.h"
#include "qxregistrator.h"

namespace qxOpenApps {

class CqxOperaOpenAppPlugin
    : public qx::com::ComObject<qx::com::MultiThreaded, qx::com::Chain<IrzBasePlugin, IrzKeyItem>,
                                NodeBuilderFactory<CqxOperaControlsNodeBuilder, CqxCrOperaControlsNodeBuilder,
                                                   CqxCrOperaPageDialogsNodeBuilder>,
                                qx::com::Chain<IqxOpenApplicationActivator2, IqxOpenApplicationActivator>,
                                OpenAppTypeDescription<opera::TypeIdentity>,
                                IqxOpenApplicationTypeDescription2, RecognitionErrorDescriptor> {
 public:
  // The registrator's factory.
  static HRESULT Create(IrzBasePlugin **out);

  CqxOperaOpenAppPlugin();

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

  // IqxOpenApplicationTypeDescription2
  HRESULT STDMETHODCALLTYPE GetTypeIconByName(BSTR name, HBITMAP *icon) override;

 private:
  const RecognitionErrorKinds &ErrorKinds() const override { return errorKinds_; }

  qx::com::ComPtr<IUnknown> host_;
  // Set by each recognition of a process, taken by the next activation.
  qx::com::WString hookLibrary_;
  bool initialized_ = false;  // between Initialize and Finalize: standing by with the root
  const RecognitionErrorKinds errorKinds_;
};

}  // namespace qxOpenApps
