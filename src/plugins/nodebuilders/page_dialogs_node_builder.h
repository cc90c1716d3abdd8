// The base of the browsers' page dialogs node builders: the node of a prompt
// or a login dialog gets the browser's test object of that dialog, bound to
// the node's key; other dialogs, and a dialog the browser side cannot
// describe, get nothing, silently. A browser supplies its test objects and,
// if it serves only some dialogs, the test that tells them.
#pragma once
#include <optional>

#include "framework/driver/disp_driver.h"
#include "qxcom/com_ptr.h"
#include "qxcom/object.h"
#include "qxcom/wstring.h"
#include "qxnodebuilder.h"

namespace qxOpenApps {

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
  // What the browser side says of a dialog before its node's key is read.
  struct DialogFacts {
    qx::com::WString objectType;
    bool served = true;
  };
  struct DialogAttachment {
    IID iid;
    const OLECHAR *objectType;
    qx::com::ComPtr<IDispatch> object;
  };

  // The builder's key, the browser's type, under which the dialog's object
  // is read, and the priority of every attachment.
  CqxPageDialogsNodeBuilder(const GUID &key, const GUID &type, LONG priority) noexcept
      : key_(key), type_(type), priority_(priority) {}

  // The dialog's "ObjectType"; nothing when it has none.
  virtual std::optional<DialogFacts> ReadDialog(const qxOpenAppHook::CqxDispDriver &dialog);
  // The text the dialog's "GetInformation" answers; nothing when it has no
  // such member or the answer is no text.
  static std::optional<qx::com::WString> ReadInformation(const qxOpenAppHook::CqxDispDriver &dialog);
  // The test object of a served dialog of that "ObjectType", bound to the
  // node key; empty for a dialog of another type.
  virtual DialogAttachment AttachmentFor(const qx::com::WString &objectType, const GUID &nodeKey) = 0;

  // A new Extender bound to the node, attached under its custom interface.
  template <typename Extender, typename... Arguments>
  static DialogAttachment Attach(const GUID &nodeKey, const OLECHAR *objectType, Arguments &&...arguments) {
    Extender *extender = qx::com::CreateObject<Extender>(std::forward<Arguments>(arguments)...);
    if (!extender) return {};
    qx::com::ComPtr<IDispatch> object(static_cast<IDispatch *>(extender));
    extender->SetNodeKey(nodeKey);
    return {__uuidof(typename Extender::CustomInterfaceType), objectType, object};
  }

 private:
  void Build(IUnknown *nodeObject);

  const GUID key_;
  const GUID type_;
  const LONG priority_;
};

}  // namespace qxOpenApps
