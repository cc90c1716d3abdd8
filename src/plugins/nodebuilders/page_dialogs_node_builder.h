// The base of the browsers' page dialogs node builders: the node of a prompt
// or login dialog gets the dialog's test object, bound to the browser's
// type; alerts, confirmations and dialogs the browser side cannot describe
// get none. What sets one browser's builder apart is its traits.
#pragma once
#include "qxcom/object.h"
#include "qxnodebuilder.h"

namespace qxOpenApps {

struct PageDialogsBuilderTraits {
  GUID key;
  // The builder's type, and the type of every native object that it and its
  // test objects ask a node for.
  GUID type;
  // The object type names of the attachments.
  const OLECHAR *promptObjectType;
  const OLECHAR *authObjectType;
  // Whether only dialogs whose text fields the browser builds as views are
  // served (by the dialog's information).
  bool onlyViewTextFields;
};

class CqxPageDialogsNodeBuilder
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

 protected:
  explicit CqxPageDialogsNodeBuilder(const PageDialogsBuilderTraits &traits) noexcept : traits_(traits) {}

 private:
  const PageDialogsBuilderTraits traits_;
};

}  // namespace qxOpenApps
