#include "plugins/nodebuilders/page_dialogs_node_builder.h"

#include "host_tree.h"
#include "qxcom/bstr.h"
#include "qxcom/query.h"
#include "qxcom/variant.h"

namespace qxOpenApps {

using qx::com::ComPtr;
using qxOpenAppHook::CqxDispDriver;

void CqxPageDialogsNodeBuilder::GetKey(GUID *key) {
  if (key) *key = key_;
}

HRESULT CqxPageDialogsNodeBuilder::GetBuilderType(GUID *type) {
  if (!type) return E_POINTER;
  *type = type_;
  return S_OK;
}

void CqxPageDialogsNodeBuilder::BuildNode(IUnknown *node) {
  // A dialog the browser side cannot describe stays without a test object,
  // silently.
  try {
    Build(node);
  } catch (...) {
  }
}

HRESULT CqxPageDialogsNodeBuilder::ReservedBuild(LONG, LONG, LONG) { return S_OK; }

LONG CqxPageDialogsNodeBuilder::ReservedCheck(LONG) { return 0; }

std::optional<CqxPageDialogsNodeBuilder::DialogFacts> CqxPageDialogsNodeBuilder::ReadDialog(
    const CqxDispDriver &dialog) {
  DISPID objectType = DISPID_UNKNOWN;
  if (!dialog.FindDispId(OLESTR("ObjectType"), &objectType)) return std::nullopt;
  return DialogFacts{dialog.GetString(objectType)};
}

std::optional<qx::com::WString> CqxPageDialogsNodeBuilder::ReadInformation(const CqxDispDriver &dialog) {
  DISPID information = DISPID_UNKNOWN;
  if (!dialog.FindDispId(OLESTR("GetInformation"), &information)) return std::nullopt;
  qx::com::Variant answer = dialog.CallMethod(information);
  qx::com::Variant text;
  if (FAILED(VariantChangeType(text.Out(), &answer, 0, VT_BSTR)) || text.vt != VT_BSTR) return std::nullopt;
  return qx::com::TextOf(text.bstrVal);
}

void CqxPageDialogsNodeBuilder::Build(IUnknown *nodeObject) {
  ComPtr<IqxNode> node = qx::com::TryQuery<IqxNode>(nodeObject);
  if (!node) return;
  ComPtr<IDispatch> native;
  if (FAILED(node->GetNativeObject(type_, native.ReleaseAndGetAddressOf())) || !native) return;
  const std::optional<DialogFacts> facts = ReadDialog(CqxDispDriver(native.Get()));
  if (!facts) return;
  GUID key = GUID_NULL;
  if (FAILED(node->GetKey(&key)) || !facts->served) return;
  DialogAttachment attachment = AttachmentFor(facts->objectType, key);
  if (!attachment.object) return;
  const qx::com::Bstr objectType(attachment.objectType);
  (void)node->AttachObject(attachment.iid, attachment.object.Get(), objectType.Get(), priority_);
}

}  // namespace qxOpenApps
