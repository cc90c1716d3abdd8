/*
 * Reads texts from a page dialog's object and writes texts into its text boxes. A read goes from
 * the dialog's node to its object of the browser's type and gets one string member. A write walks
 * the node's direct children until type and identifier match, then sets "Text" on that box. Nodes
 * and objects are local to each call and not kept between calls, and both bodies run between
 * PrepareAction() and FinishAction() inside GuardedMember.
 */
#include "webcontrols/pagedialogs/page_dialog_extender.h"

#include "framework/errors/guarded_member.h"
#include "framework/errors/throw_if_failed.h"
#include "qxcom/bstr.h"
#include "qxcom/result.h"
#include "qxidentifiers.h"

namespace qxOpenAppHook {
namespace {

using qx::com::ComPtr;
using qx::com::WString;

// Each number goes with the step that failed, so a new step needs a value of its own to stay
// distinguishable.
enum : int {
  kLocationDialogObject = 4501,
  kLocationChildren = 4502,
  kLocationMoreChildren = 4503,
  kLocationNextChild = 4504,
  kLocationTextResult = 4505,
};

constexpr const OLECHAR *kTextBoxObjectType = OLESTR("TextBox");

// The child's object of the type, if it has one that answers dispatch calls.
CqxDispDriver ObjectOfChild(IqxNode *child, const GUID &type) {
  ComPtr<IUnknown> object;
  // A child without such an object is just not a match, so the failure becomes an unbound driver
  // that the search skips. GetDialogObject() throws when the same call fails on the dialog's node.
  if (FAILED(child->GetExtension(type, object.ReleaseAndGetAddressOf()))) return {};
  ComPtr<IDispatch> dispatch = object.Query<IDispatch>();
  return dispatch ? CqxDispDriver(dispatch.Get()) : CqxDispDriver();
}

// A member the object does not have answers no text; other failures throw.
bool TextEquals(const CqxDispDriver &object, const OLECHAR *member, const OLECHAR *expected) {
  DISPID dispId = DISPID_UNKNOWN;
  // The member is read only after its id was found, because && stops at a failed lookup.
  return object.FindDispId(member, &dispId) && object.GetString(dispId) == expected;
}

}  // namespace

CqxDispDriver CqxCrPageDialogExtender::GetDialogObject() {
  ComPtr<IqxNode> node = GetNodeObjectOrThrow();
  ComPtr<IUnknown> object;
  ThrowIfFailed(node->GetExtension(browserType_, object.ReleaseAndGetAddressOf()), kLocationDialogObject);
  return CqxDispDriver(object.Get());
}

ComPtr<IqxNode> CqxCrPageDialogExtender::FindChildObject(const OLECHAR *objectType,
                                                         const OLECHAR *identifier) {
  ComPtr<IqxNode> node = GetNodeObjectOrThrow();
  ComPtr<IqxNodeEnumerator> children;
  ThrowIfFailed(node->GetChildren(children.ReleaseAndGetAddressOf()), kLocationChildren);
  for (;;) {
    LONG more = 0;
    ThrowIfFailed(children->HasMore(&more), kLocationMoreChildren);
    // Reaching the end is a normal result, told by an empty pointer; only a failing enumerator
    // throws.
    if (!more) return {};
    ComPtr<IUnknown> next;
    ThrowIfFailed(children->Next(next.ReleaseAndGetAddressOf()), kLocationNextChild);
    // Children that are no nodes of the browser's type (a label, a button
    // drawn by the host) cannot be the box asked for.
    ComPtr<IqxNode> child = next.Query<IqxNode>();
    if (!child) continue;
    const CqxDispDriver object = ObjectOfChild(child.Get(), browserType_);
    if (!object.IsBound()) continue;
    if (TextEquals(object, OLESTR("ObjectType"), objectType) &&
        TextEquals(object, OLESTR("ObjectIdentifier"), identifier)) {
      return child;
    }
  }
}

HRESULT CqxCrPageDialogExtender::ReadDialogText(const OLECHAR *member, BSTR *text) {
  QX_RETURN_E_POINTER_IF_NULL(text);
  *text = nullptr;
  // The out value is null before the guarded part starts, so a failure on the way leaves the
  // caller with null and not with a stale pointer.
  return GuardedMember(static_cast<IqxControlSyntax *>(this), [&] {
    PrepareAction();
    qx::com::Bstr value(GetDialogObject().GetString(member));
    // A null string at this point is reported as a lack of memory, not passed on as an empty text.
    if (!value.Get()) throw CqxBadHRInvokeException(ERROR_NOT_ENOUGH_MEMORY, kLocationTextResult, member);
    // Comes before the string is handed over: should it throw, value still owns the string.
    FinishAction();
    *text = value.Detach();
    return S_OK;
  });
}

HRESULT CqxCrPageDialogExtender::WriteTextBox(const OLECHAR *identifier, BSTR text) {
  return GuardedMember(static_cast<IqxControlSyntax *>(this), [&] {
    PrepareAction();
    ComPtr<IqxNode> box = FindChildObject(kTextBoxObjectType, identifier);
    if (!box) return E_FAIL;
    ComPtr<IUnknown> boxObject;
    // The box was found through its object of the browser's type, but its text is set through a
    // different object, the one of kDialogTextBoxType. A successful call that gives no object
    // counts as a failure too.
    if (FAILED(box->GetExtension(qx::contract::kDialogTextBoxType, boxObject.ReleaseAndGetAddressOf())) ||
        !boxObject) {
      return E_FAIL;
    }
    // A plain VARIANT that is not cleared afterwards, since clearing it would free a string that
    // belongs to the caller.
    VARIANT value;
    value.vt = VT_BSTR;
    value.bstrVal = text;  // the caller's, not copied
    CqxDispDriver(boxObject.Get()).PutProperty(OLESTR("Text"), value);
    FinishAction();
    return S_OK;
  });
}

}  // namespace qxOpenAppHook
