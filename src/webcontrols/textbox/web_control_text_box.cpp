#include "webcontrols/textbox/web_control_text_box.h"

#include "framework/extender/object_use_notification.h"
#include "qxcom/bstr.h"
#include "qxidentifiers.h"
#include "webcontrols/templates/guarded.h"
#include "webcontrols/textbox/element_text.h"

namespace qxOpenAppHook {
namespace {

using qx::com::TextOf;
using qx::com::WString;

CqxInvokeException ReadOnlyTextBox() {
  return CqxInvokeException(OLESTR("Failed to enter text in the edit box, since it is read-only."), WString(),
                            ekError);
}

WString TextEnteredText(const WString &text) {
  return WString(OLESTR("The text '")).append(text).append(OLESTR("' was entered in the text editor."));
}

// The text as the log shows it: a password input's as the placeholder.
WString LoggedText(const CqxDispDriver &element, const WString &text) {
  DISPID type = DISPID_UNKNOWN;
  // The DOM answers an input's type in lower case.
  if (!element.FindDispId(OLESTR("type"), &type) || element.GetString(type) != OLESTR("password"))
    return text;
  const std::string_view placeholder = qx::contract::kSecretTextPlaceholder;
  return WString(placeholder.begin(), placeholder.end());
}

// Tells the host that text input into the control follows.
constexpr LONG kTextInputContext = 1;

}  // namespace

HRESULT CqxWebControlTextBox::put_wText(BSTR text) {
  return GuardedMemberOf(this, [&] {
    // There is no read-only check on this path: the property write goes to the element even where
    // SetText would refuse.
    PrepareWrite();
    StoreElementText(GetNativeDriver(), TextOf(text));
    return S_OK;
  });
}

HRESULT CqxWebControlTextBox::get_wText(BSTR *text) {
  if (!text) return E_POINTER;
  *text = nullptr;
  return GuardedMemberOf(this, [&] {
    PrepareRead();
    return qx::com::CopyTextTo(GetNativeDriver().GetString(OLESTR("value")), text);
  });
}

HRESULT CqxWebControlTextBox::SetText(BSTR text) {
  return GuardedMemberOf(this, [&] {
    const WString wanted = TextOf(text);
    PrepareAction();
    const CqxDispDriver element = GetNativeDriver();
    if (element.GetBool(OLESTR("readOnly"))) throw ReadOnlyTextBox();
    NotifyActionContext(nullptr, -1, -1, kTextInputContext);
    // A truncated text ends the action with its warning: no entry, no delay.
    StoreElementText(element, wanted);
    LogAction(TextEnteredText(LoggedText(element, wanted)), WString());
    FinishAction();
    return S_OK;
  });
}

}  // namespace qxOpenAppHook
