#include "plugins/nodebuilders/page_dialogs_node_builder.h"

#include "framework/driver/disp_driver.h"
#include "framework/errors/invoke_exception.h"
#include "host_tree.h"
#include "qxcom/bstr.h"
#include "webcontrols/pagedialogs/auth_dialog_extender.h"
#include "webcontrols/pagedialogs/page_dialog_description_utils.h"
#include "webcontrols/pagedialogs/prompt_dialog_extender.h"

namespace qxOpenApps {
namespace {

using qx::com::ComPtr;
using qx::com::WString;
using qxOpenAppHook::CqxDispDriver;
namespace dialogs = qxCrPageDialogDescriptionUtils;

constexpr LONG kDialogPriority = 3000;

struct DialogAttachment {
  IID iid;
  const OLECHAR *objectType;
  ComPtr<IDispatch> object;
};

// What the browser side says of the dialog: its "ObjectType" and the text
// of its "GetInformation"; nothing when it lacks either.
struct DialogFacts {
  WString objectType;
  WString information;
};

bool ReadDialogFacts(const CqxDispDriver &dialog, DialogFacts &facts) {
  DISPID objectType = DISPID_UNKNOWN, information = DISPID_UNKNOWN;
  if (!dialog.FindDispId(OLESTR("ObjectType"), &objectType)) return false;
  facts.objectType = dialog.GetString(objectType);
  if (!dialog.FindDispId(OLESTR("GetInformation"), &information)) return false;
  qx::com::Variant answer = dialog.CallMethod(information);
  qx::com::Variant text;
  if (FAILED(VariantChangeType(text.Out(), &answer, 0, VT_BSTR)) || text.vt != VT_BSTR) return false;
  facts.information = text.bstrVal ? WString(text.bstrVal, SysStringLen(text.bstrVal)) : WString();
  return true;
}

template <typename Extender>
DialogAttachment Attachment(const GUID &type, const GUID &nodeKey, const OLECHAR *objectType) {
  Extender *extender = qx::com::CreateObject<Extender>(type);
  if (!extender) return {};
  ComPtr<IDispatch> object(static_cast<IDispatch *>(extender));
  extender->SetNodeKey(nodeKey);
  return {__uuidof(typename Extender::CustomInterfaceType), objectType, object};
}

DialogAttachment AttachmentFor(const PageDialogsBuilderTraits &traits, const DialogFacts &facts,
                               const GUID &nodeKey) {
  if (traits.onlyViewTextFields &&
      !dialogs::InformationHasTextFieldType(&facts.information, dialogs::tftNativeTextfieldViews)) {
    return {};
  }
  if (facts.objectType == OLESTR("Prompt")) {
    return Attachment<qxOpenAppHook::CqxCrPromptDialogExtender>(traits.type, nodeKey,
                                                                traits.promptObjectType);
  }
  if (facts.objectType == OLESTR("Login")) {
    return Attachment<qxOpenAppHook::CqxCrAuthDialogExtender>(traits.type, nodeKey, traits.authObjectType);
  }
  return {};
}

void Build(const PageDialogsBuilderTraits &traits, IUnknown *nodeObject) {
  ComPtr<IqxNode> node = ComPtr<IUnknown>(nodeObject).Query<IqxNode>();
  if (!node) return;
  ComPtr<IDispatch> native;
  if (FAILED(node->GetNativeObject(traits.type, native.ReleaseAndGetAddressOf())) || !native) return;
  DialogFacts facts;
  if (!ReadDialogFacts(CqxDispDriver(native.Get()), facts)) return;
  GUID key = GUID_NULL;
  if (FAILED(node->GetKey(&key))) return;
  DialogAttachment attachment = AttachmentFor(traits, facts, key);
  if (!attachment.object) return;
  qx::com::Bstr objectType(attachment.objectType);
  (void)node->AttachObject(attachment.iid, attachment.object.Get(), objectType.Get(), kDialogPriority);
}

}  // namespace

void CqxPageDialogsNodeBuilder::GetKey(GUID *key) {
  if (key) *key = traits_.key;
}

HRESULT CqxPageDialogsNodeBuilder::GetBuilderType(GUID *type) {
  if (!type) return E_POINTER;
  *type = traits_.type;
  return S_OK;
}

void CqxPageDialogsNodeBuilder::BuildNode(IUnknown *node) {
  // A dialog the browser side cannot describe stays without a test object,
  // silently.
  try {
    Build(traits_, node);
  } catch (...) {
  }
}

HRESULT CqxPageDialogsNodeBuilder::ReservedBuild(LONG, LONG, LONG) { return S_OK; }

LONG CqxPageDialogsNodeBuilder::ReservedCheck(LONG) { return 0; }

}  // namespace qxOpenApps
