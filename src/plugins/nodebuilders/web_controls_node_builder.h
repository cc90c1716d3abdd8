// The base of the browsers' controls node builders: it classifies the web
// element behind a node, creates the matching test object bound to the
// node's key and attaches it to the node. Failures are quiet: a node whose
// element cannot be read gets no test object. The browsers supply their
// combo and list boxes.
#pragma once
#include "qxcom/com_ptr.h"
#include "qxcom/object.h"
#include "qxcontrolbase.h"
#include "qxnodebuilder.h"
#include "plugins/nodebuilders/web_control_kinds.h"

namespace qxOpenApps {

class CqxWebControlsNodeBuilder
    : public qx::com::ComObject<qx::com::SingleThreaded, qx::com::Chain<IqxSysNodeBuilder, IrzKeyItem>> {
 public:
  // IrzKeyItem
  void STDMETHODCALLTYPE GetKey(GUID *key) override;
  // IqxSysNodeBuilder
  HRESULT STDMETHODCALLTYPE GetBuilderType(GUID *type) override;
  void STDMETHODCALLTYPE BuildNode(IUnknown *node) override;
  HRESULT STDMETHODCALLTYPE ReservedBuild(LONG first, LONG second, LONG third) override;
  LONG STDMETHODCALLTYPE ReservedCheck(LONG value) override;

  // Each creates a test object bound to the node key and hands out the
  // interface it is attached under; it stays empty when creation fails.
  virtual void CreateButton(const GUID &nodeKey, qx::com::ComPtr<IDispatch> &object);
  virtual void CreateCheckBox(const GUID &nodeKey, qx::com::ComPtr<IDispatch> &object);
  virtual void CreateComboBox(const GUID &nodeKey, qx::com::ComPtr<IDispatch> &object) = 0;
  virtual void CreateListBox(const GUID &nodeKey, qx::com::ComPtr<IDispatch> &object) = 0;
  virtual void CreateRadioButton(const GUID &nodeKey, qx::com::ComPtr<IDispatch> &object);
  virtual void CreateTextBox(const GUID &nodeKey, qx::com::ComPtr<IDispatch> &object);

 protected:
  // The builder's own key and the open-application type whose native
  // objects it reads.
  CqxWebControlsNodeBuilder(const GUID &key, const GUID &type) noexcept : key_(key), type_(type) {}

  // A new Control bound to the node, as its Interface.
  template <typename Control, typename Interface>
  static void CreateControl(const GUID &nodeKey, qx::com::ComPtr<IDispatch> &object) {
    object.Reset();
    Control *control = qx::com::CreateObject<Control>();
    if (!control) return;
    qx::com::ComPtr<IqxCtrlBase> owner(static_cast<IqxCtrlBase *>(control));
    control->SetNodeKey(nodeKey);
    object = owner.Query<Interface>();
  }

 private:
  void Build(IUnknown *node);
  void Create(WebControlKind kind, const GUID &nodeKey, qx::com::ComPtr<IDispatch> &object);

  const GUID key_;
  const GUID type_;
};

}  // namespace qxOpenApps
