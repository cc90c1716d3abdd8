/*
 * Supplies the steps that control wrappers run around their work on a node. The node is looked up
 * again on each use instead of being cached, so an element that has disappeared shows up as a
 * missing-control failure. An action is bracketed by PrepareAction, which throws if the control
 * cannot be acted on, and FinishAction, which waits; reads and writes only ensure the syntax.
 */
#include "framework/extender/ctrl_extender.h"

#include "framework/errors/throw_if_failed.h"
#include "framework/extender/missing_control.h"
#include "framework/extender/object_use_notification.h"
#include "framework/wait/delay_between_events.h"
#include "qxcom/bstr.h"
#include "qxcom/result.h"

namespace qxOpenAppHook {
namespace {

using qx::com::ComPtr;

enum : int { kLocationEnabledState = 2301 };

}  // namespace

CqxOpenAppCtrlExtender::CqxOpenAppCtrlExtender() noexcept
    : CMultiDispatchRoot(static_cast<IqxCtrlBase *>(this)) {}

// The dual interfaces are tried first; the syntax item base answers for what they do not provide.
void *CqxOpenAppCtrlExtender::FindInterface(REFIID iid) noexcept {
  if (void *dual = FindDualInterface(iid)) return dual;
  return CqxSysNodeSyntaxItem::FindInterface(iid);
}

CqxDispDriver CqxOpenAppCtrlExtender::GetNativeDriver() {
  ComPtr<IDispatch> element = GetNodeObject().Query<IDispatch>();
  if (!element) throw MissingControl();
  return CqxDispDriver(element.Get());
}

ComPtr<IqxNode> CqxOpenAppCtrlExtender::GetNodeObjectOrThrow() {
  ComPtr<IqxNode> node = GetNodeObject().Query<IqxNode>();
  if (!node) throw MissingControl();
  return node;
}

void CqxOpenAppCtrlExtender::PrepareAction() {
  // An object without a node key sends no use notification. For the others it goes out before the
  // checks below, so it is sent even when the action is then refused.
  if (GetNodeKey() != GUID_NULL) NotifyObjectUse(GetNodeKey());
  EnsureSyntax();
  ComPtr<IqxNode> node = GetNodeObjectOrThrow();
  // A node without the enabled-state interface counts as enabled.
  ComPtr<IqxNodeControl> control = node.Query<IqxNodeControl>();
  VARIANT_BOOL enabled = VARIANT_TRUE;
  // The flag starts as true and is overwritten only if the node has the interface; a failing query
  // throws instead of counting as enabled or disabled.
  if (control) ThrowIfFailed(control->GetEnabled(&enabled), kLocationEnabledState);
  if (!enabled) {
    throw CqxInvokeException(OLESTR("Unable to perform the action because the control is disabled."),
                             qx::com::WString(), ekError);
  }
}

void CqxOpenAppCtrlExtender::FinishAction() { WaitDelayBetweenEvents(); }

void CqxOpenAppCtrlExtender::PrepareRead() { EnsureSyntax(); }

void CqxOpenAppCtrlExtender::PrepareWrite() { EnsureSyntax(); }

// Reports problems as results, not exceptions, unlike the other node accessors here. The output is
// cleared first, so it is null on the early failure returns that follow.
HRESULT CqxOpenAppCtrlExtender::GetNodeExtension(const OLECHAR *name, IDispatch **extension) {
  QX_RETURN_E_POINTER_IF_NULL(extension);
  *extension = nullptr;
  ComPtr<IUnknown> node = GetNodeObject();
  // As a failure code: the plain error number would read as success.
  if (!node) return HRESULT_FROM_WIN32(ERROR_INVALID_STATE);
  ComPtr<IqxNodeExtensions> extensions;
  QX_RETURN_IF_FAILED(node.As(&extensions));
  ComPtr<IqxNodeExtension> found;
  VARIANT_BOOL isFound = VARIANT_FALSE;
  qx::com::Bstr text(name);
  // A failed search, a negative answer and a null extension are all reported as the same E_FAIL,
  // so callers cannot tell them apart.
  if (FAILED(extensions->FindExtension(text.Get(), found.ReleaseAndGetAddressOf(), &isFound)) || !isFound ||
      !found) {
    return E_FAIL;
  }
  return found->GetDispatch(extension);
}

}  // namespace qxOpenAppHook
