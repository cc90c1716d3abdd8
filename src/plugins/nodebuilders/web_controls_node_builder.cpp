/*
 * Turns a node into a test object when its element is a known control. BuildNode guards Build,
 * which fetches the native element, classifies it, has Create call the virtual factory for the
 * kind, and attaches the result under the interface and name from AttachmentOf. Buttons, check
 * boxes, radio buttons and text boxes are made here, while derived classes supply combo and list
 * boxes. A step that yields nothing ends the work with the node unchanged.
 */
#include "plugins/nodebuilders/web_controls_node_builder.h"

#include "framework/driver/disp_driver.h"
#include "host_tree.h"
#include "plugins/nodebuilders/element_classification.h"
#include "qxcom/bstr.h"
#include "qxcom/query.h"
#include "webcontrols/buttons/web_control_button.h"
#include "webcontrols/buttons/web_control_check_box.h"
#include "webcontrols/buttons/web_control_radio_button.h"
#include "webcontrols/textbox/web_control_text_box.h"

namespace qxOpenApps {

using qx::com::ComPtr;
using qxOpenAppHook::CqxDispDriver;
using qxOpenAppHook::CqxWebControlButton;
using qxOpenAppHook::CqxWebControlCheckBox;
using qxOpenAppHook::CqxWebControlRadioButton;
using qxOpenAppHook::CqxWebControlTextBox;

void CqxWebControlsNodeBuilder::GetKey(GUID *key) {
  if (key) *key = key_;
}

HRESULT CqxWebControlsNodeBuilder::GetBuilderType(GUID *type) {
  if (!type) return E_POINTER;
  *type = type_;
  return S_OK;
}

void CqxWebControlsNodeBuilder::BuildNode(IUnknown *node) {
  if (!node) return;
  // A node whose element cannot be read is left as it is, without a word:
  // most nodes of a page are no controls, and the host asks every builder.
  try {
    // Reads of the element throw when they fail, and a C++ exception must not cross the COM
    // boundary of this method.
    Build(node);
  } catch (...) {
  }
}

HRESULT CqxWebControlsNodeBuilder::ReservedBuild(LONG, LONG, LONG) { return S_OK; }

LONG CqxWebControlsNodeBuilder::ReservedCheck(LONG) { return 0; }

// In this factory and those below, the interface named must be the one AttachmentOf gives for the
// same kind, because Build passes the pointer and that iid to AttachObject together.
void CqxWebControlsNodeBuilder::CreateButton(const GUID &nodeKey, ComPtr<IDispatch> &object) {
  CreateControl<CqxWebControlButton, IqxControlButton>(nodeKey, object);
}

void CqxWebControlsNodeBuilder::CreateCheckBox(const GUID &nodeKey, ComPtr<IDispatch> &object) {
  CreateControl<CqxWebControlCheckBox, IqxWebCheckBox>(nodeKey, object);
}

void CqxWebControlsNodeBuilder::CreateRadioButton(const GUID &nodeKey, ComPtr<IDispatch> &object) {
  CreateControl<CqxWebControlRadioButton, IqxControlRadioButton>(nodeKey, object);
}

void CqxWebControlsNodeBuilder::CreateTextBox(const GUID &nodeKey, ComPtr<IDispatch> &object) {
  CreateControl<CqxWebControlTextBox, IqxGenericEditboxActions>(nodeKey, object);
}

void CqxWebControlsNodeBuilder::Build(IUnknown *node) {
  ComPtr<IqxNode> hostNode = qx::com::TryQuery<IqxNode>(node);
  ComPtr<IDispatch> native;
  // The node is asked for the native object of this builder's own open-application type, so a node
  // that has none of that type is left alone.
  if (!hostNode || FAILED(hostNode->GetNativeObject(type_, native.ReleaseAndGetAddressOf())) || !native)
    return;
  const CqxDispDriver element(native.Get());
  // Text nodes, pages and frames have no tag name.
  DISPID tagName = DISPID_UNKNOWN;
  if (!element.FindDispId(OLESTR("tagName"), &tagName)) return;
  // The new control is bound to its node by this key, so a node that gives no key gets no control.
  GUID nodeKey{};
  if (FAILED(hostNode->GetKey(&nodeKey))) return;

  const std::optional<WebControlKind> kind = ClassifyElement(element, tagName);
  if (!kind) return;
  ComPtr<IDispatch> control;
  Create(*kind, nodeKey, control);
  // The factories return nothing and signal failure only by leaving the pointer empty.
  if (!control) return;
  const WebControlAttachment attachment = AttachmentOf(*kind);
  const qx::com::Bstr objectType(attachment.objectType);
  (void)hostNode->AttachObject(attachment.iid, control.Get(), objectType.Get(), kWebControlPriority);
}

// The calls are virtual, so a derived builder can replace the control made for a single kind
// without touching the classification or the attachment.
void CqxWebControlsNodeBuilder::Create(WebControlKind kind, const GUID &nodeKey, ComPtr<IDispatch> &object) {
  switch (kind) {
    case WebControlKind::kButton:
      return CreateButton(nodeKey, object);
    case WebControlKind::kCheckBox:
      return CreateCheckBox(nodeKey, object);
    case WebControlKind::kComboBox:
      return CreateComboBox(nodeKey, object);
    case WebControlKind::kListBox:
      return CreateListBox(nodeKey, object);
    case WebControlKind::kRadioButton:
      return CreateRadioButton(nodeKey, object);
    case WebControlKind::kTextBox:
      return CreateTextBox(nodeKey, object);
  }
}

}  // namespace qxOpenApps
