/*
 * Attaches a test object to the node of a Chrome page dialog. BuildNode guards Build, which
 * fetches the node's native object, reads its type and information text, chooses an extender from
 * the two, and attaches it to the node. A step that fails or finds nothing ends the work before
 * anything is attached. The extender is created late because it needs the node's key, which is set
 * on it before the node receives it.
 */
#include "plugins/chrome/page_dialogs_node_builder.h"

#include "framework/driver/disp_driver.h"
#include "framework/errors/invoke_exception.h"
#include "host_tree.h"
#include "plugins/chrome/chrome_identity.h"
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

// {272D8420-EEB4-454E-8579-FD447273E2F3}
constexpr GUID kBuilderKey = {0x272D8420, 0xEEB4, 0x454E, {0x85, 0x79, 0xFD, 0x44, 0x72, 0x73, 0xE2, 0xF3}};
constexpr LONG kDialogPriority = 3000;

// The third letter of both names is the Cyrillic Es (U+0421), as the host
// knows them.
constexpr const OLECHAR *kPromptObjectType = OLESTR("pd\u0421qxCrPromptDialogExtender");
constexpr const OLECHAR *kAuthObjectType = OLESTR("pd\u0421qxCrAuthDialogExtender");

// An empty object means there is nothing to attach, and Build tests that field alone. The
// objectType pointer refers to one of the constants above, so nobody frees it.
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

// A false result can leave objectType already filled, so the facts count only when this returns
// true.
bool ReadDialogFacts(const CqxDispDriver &dialog, DialogFacts &facts) {
  DISPID objectType = DISPID_UNKNOWN, information = DISPID_UNKNOWN;
  if (!dialog.FindDispId(OLESTR("ObjectType"), &objectType)) return false;
  facts.objectType = dialog.GetString(objectType);
  if (!dialog.FindDispId(OLESTR("GetInformation"), &information)) return false;
  qx::com::Variant answer = dialog.CallMethod(information);
  qx::com::Variant text;
  if (FAILED(VariantChangeType(text.Out(), &answer, 0, VT_BSTR)) || text.vt != VT_BSTR) return false;
  // A null BSTR is COM's empty string, so it reads as empty text and not as a failure. Taking the
  // length from SysStringLen keeps characters that follow an embedded null.
  facts.information = text.bstrVal ? WString(text.bstrVal, SysStringLen(text.bstrVal)) : WString();
  return true;
}

template <typename Extender>
DialogAttachment Attachment(const GUID &nodeKey, const OLECHAR *objectType) {
  Extender *extender = qx::com::CreateObject<Extender>(chrome::kOpenAppType);
  if (!extender) return {};
  // The ComPtr holds the object from here on, which keeps the raw pointer usable for SetNodeKey.
  ComPtr<IDispatch> object(static_cast<IDispatch *>(extender));
  extender->SetNodeKey(nodeKey);
  // The interface ID comes from the extender class itself, so the two cannot drift apart when
  // another extender is added.
  return {__uuidof(typename Extender::CustomInterfaceType), objectType, object};
}

// Only dialogs whose text fields are views are served.
DialogAttachment AttachmentFor(const DialogFacts &facts, const GUID &nodeKey) {
  // This test comes before the type, so a "Prompt" dialog with other text fields gets nothing.
  // With views, "Prompt" gets the prompt extender, "Login" the authentication one, and any other
  // type an empty attachment.
  if (!dialogs::InformationHasTextFieldType(&facts.information, dialogs::tftNativeTextfieldViews)) return {};
  if (facts.objectType == OLESTR("Prompt")) {
    return Attachment<qxOpenAppHook::CqxCrPromptDialogExtender>(nodeKey, kPromptObjectType);
  }
  if (facts.objectType == OLESTR("Login")) {
    return Attachment<qxOpenAppHook::CqxCrAuthDialogExtender>(nodeKey, kAuthObjectType);
  }
  return {};
}

void Build(IUnknown *nodeObject) {
  ComPtr<IqxNode> node = ComPtr<IUnknown>(nodeObject).Query<IqxNode>();
  if (!node) return;
  ComPtr<IDispatch> native;
  if (FAILED(node->GetNativeObject(chrome::kOpenAppType, native.ReleaseAndGetAddressOf())) || !native) return;
  DialogFacts facts;
  if (!ReadDialogFacts(CqxDispDriver(native.Get()), facts)) return;
  GUID key = GUID_NULL;
  if (FAILED(node->GetKey(&key))) return;
  DialogAttachment attachment = AttachmentFor(facts, key);
  if (!attachment.object) return;
  qx::com::Bstr objectType(attachment.objectType);
  (void)node->AttachObject(attachment.iid, attachment.object.Get(), objectType.Get(), kDialogPriority);
}

}  // namespace

void CqxCrPageDialogsNodeBuilder::GetKey(GUID *key) {
  if (key) *key = kBuilderKey;
}

HRESULT CqxCrPageDialogsNodeBuilder::GetBuilderType(GUID *type) {
  if (!type) return E_POINTER;
  *type = chrome::kOpenAppType;
  return S_OK;
}

void CqxCrPageDialogsNodeBuilder::BuildNode(IUnknown *node) {
  // A dialog the browser side cannot describe stays without a test object,
  // silently.
  try {
    // BuildNode returns no result, and a C++ exception must not cross a COM call, so whatever
    // Build throws ends here.
    Build(node);
  } catch (...) {
  }
}

HRESULT CqxCrPageDialogsNodeBuilder::ReservedBuild(LONG, LONG, LONG) { return S_OK; }

LONG CqxCrPageDialogsNodeBuilder::ReservedCheck(LONG) { return 0; }

}  // namespace qxOpenApps
