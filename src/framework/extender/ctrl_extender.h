// The base of every control wrapper: bound to its node by key, it resolves
// the node and the native element on every use, refuses actions on missing
// or disabled elements, and offers the steps subclasses run around actions.
#pragma once
#include "framework/dispatch/multi_dispatch_root.h"
#include "framework/driver/disp_driver.h"
#include "framework/syntax/sys_node_syntax_item.h"

namespace qxOpenAppHook {

class CqxOpenAppCtrlExtender : public CqxSysNodeSyntaxItem, public CMultiDispatchRoot {
 public:
  // Before an action: the object-use notification, the syntax, and the
  // checks that the element exists and is enabled.
  virtual void PrepareAction();
  // After an action: the host's delay between events.
  virtual void FinishAction();
  virtual void PrepareRead();
  virtual void PrepareWrite();

  // The native element, resolved anew on each call.
  CqxDispDriver GetNativeDriver();
  qx::com::ComPtr<IqxNode> GetNodeObjectOrThrow();
  // Has the host prepare its input target for this control.
  void PrepareInput();
  // One left click at the control's default point through the host.
  void ClickNative(IUnknown *nodeObject);
  [[nodiscard]] HRESULT GetNodeExtension(const OLECHAR *name, IDispatch **extension);

 protected:
  CqxOpenAppCtrlExtender() noexcept;
  void *FindInterface(REFIID iid) noexcept override;
};

}  // namespace qxOpenAppHook
