// Chrome's page dialogs node builder: the nodes of prompt and login dialogs
// whose text fields Chrome builds as views get a test object; alerts,
// confirmations and dialogs of other text fields get none.
#pragma once
#include "qxcom/object.h"
#include "qxnodebuilder.h"

namespace qxOpenApps {

class CqxCrPageDialogsNodeBuilder
    : public qx::com::ComObject<qx::com::MultiThreaded, qx::com::Chain<IqxSysNodeBuilder, IrzKeyItem>,
                                IqxModule, IqxModuleHidden> {
 public:
  // IrzKeyItem and IqxModule
  void STDMETHODCALLTYPE GetKey(GUID *key) override;

  // IqxSysNodeBuilder
  HRESULT STDMETHODCALLTYPE GetBuilderType(GUID *type) override;
  void STDMETHODCALLTYPE BuildNode(IUnknown *node) override;
  HRESULT STDMETHODCALLTYPE ReservedBuild(LONG first, LONG second, LONG third) override;
  LONG STDMETHODCALLTYPE ReservedCheck(LONG value) override;
};

}  // namespace qxOpenApps
