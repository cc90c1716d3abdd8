#include "host/webnodes/dialog_objects.h"

#include <oleauto.h>

#include "qxcom/result.h"

namespace qx::host::webnodes {
namespace {

using engine::DialogKind;
using qx::com::Variant;

enum : DISPID { kObjectType = 1, kGetInformation, kMessage, kValue, kUserName };
constexpr MemberEntry kDialogMembers[] = {
    {OLESTR("ObjectType"), MemberKind::kRead}, {OLESTR("GetInformation"), MemberKind::kMethod, 0},
    {OLESTR("Message"), MemberKind::kRead},    {OLESTR("Value"), MemberKind::kRead},
    {OLESTR("UserName"), MemberKind::kRead},
};

enum : DISPID { kBoxObjectType = 1, kObjectIdentifier };
constexpr MemberEntry kTextBoxMembers[] = {
    {OLESTR("ObjectType"), MemberKind::kRead},
    {OLESTR("ObjectIdentifier"), MemberKind::kRead},
};

constexpr MemberEntry kTextMembers[] = {{OLESTR("Text"), MemberKind::kReadWrite}};

constexpr const OLECHAR *kBrowserTypeNames[] = {OLESTR("btUnassigned"), OLESTR("btBlocking"),
                                                OLESTR("btViewBased"), OLESTR("btViewBasedNewType"),
                                                OLESTR("btDirectPaint")};
constexpr const OLECHAR *kTextFieldTypeNames[] = {OLESTR("tftUnassigned"), OLESTR("tftNativeTextFieldWin"),
                                                  OLESTR("tftNativeTextfieldViews")};

template <size_t N>
const OLECHAR *NameIn(const OLECHAR *const (&names)[N], int value) {
  return value >= 0 && static_cast<size_t>(value) < N ? names[value] : names[0];
}

// The text is wiped before it is freed: it may be a password.
class WipedText {
 public:
  explicit WipedText(const VARIANT &value) { converted_ = VariantChangeType(&text_, &value, 0, VT_BSTR); }
  ~WipedText() {
    if (text_.vt == VT_BSTR && text_.bstrVal)
      for (UINT i = 0, n = SysStringLen(text_.bstrVal); i < n; ++i)
        *static_cast<volatile OLECHAR *>(&text_.bstrVal[i]) = 0;
  }
  HRESULT Converted() const { return converted_; }
  qx::com::WStringView View() const {
    return {text_.bstrVal, text_.bstrVal ? SysStringLen(text_.bstrVal) : 0u};
  }

 private:
  Variant text_;
  HRESULT converted_;
};

}  // namespace

std::vector<DialogField> FieldsOf(DialogKind kind) {
  switch (kind) {
    case DialogKind::kPrompt:
      return {DialogField::kValue};
    case DialogKind::kLogin:
      return {DialogField::kUserName, DialogField::kPassword};
    case DialogKind::kAlert:
    case DialogKind::kConfirm:
      break;
  }
  return {};
}

const OLECHAR *KindName(DialogKind kind) {
  switch (kind) {
    case DialogKind::kAlert:
      return OLESTR("Alert");
    case DialogKind::kConfirm:
      return OLESTR("Confirm");
    case DialogKind::kPrompt:
      return OLESTR("Prompt");
    case DialogKind::kLogin:
      break;
  }
  return OLESTR("Login");
}

const OLECHAR *FieldName(DialogField field) {
  switch (field) {
    case DialogField::kValue:
      return OLESTR("Value");
    case DialogField::kUserName:
      return OLESTR("UserName");
    case DialogField::kPassword:
      break;
  }
  return OLESTR("Password");
}

qx::com::WString DialogInformation(DialogKind kind, const DialogStyle &style) {
  qx::com::WString text = KindName(kind);
  text += OLESTR(", ");
  text += NameIn(kBrowserTypeNames, style.browserType);
  // Only dialogs with text fields tell how those are built.
  if (!FieldsOf(kind).empty()) {
    text += OLESTR(", ");
    text += NameIn(kTextFieldTypeNames, style.textFieldType);
  }
  return text;
}

DialogObject::DialogObject(std::shared_ptr<CallRecorder> recorder, std::string nodeName,
                           std::shared_ptr<PageLink> page, unsigned dialog, DialogStyle style)
    : LateBoundObject(std::move(recorder), "Dialog", std::move(nodeName), kDialogMembers),
      page_(std::move(page)),
      dialog_(dialog),
      style_(style) {}

HRESULT DialogObject::Get(DISPID member, Variant &value) {
  const engine::PageDialog *dialog = page_->Dialog(dialog_);
  if (!dialog) return RPC_E_DISCONNECTED;
  switch (member) {
    case kObjectType:
      value = Variant::Text(KindName(dialog->kind));
      break;
    case kMessage:
      value = Variant::Text(dialog->message.c_str());
      break;
    case kValue:
      value = Variant::Text(dialog->value.c_str());
      break;
    case kUserName:
      value = Variant::Text(dialog->userName.c_str());
      break;
    default:
      return DISP_E_MEMBERNOTFOUND;
  }
  return value.vt == VT_BSTR ? S_OK : E_OUTOFMEMORY;
}

HRESULT DialogObject::Call(DISPID, const std::vector<LONG> &, Variant &value) {
  const engine::PageDialog *dialog = page_->Dialog(dialog_);
  if (!dialog) return RPC_E_DISCONNECTED;
  value = Variant::Text(DialogInformation(dialog->kind, style_).c_str());
  return value.vt == VT_BSTR ? S_OK : E_OUTOFMEMORY;
}

DialogTextBox::DialogTextBox(std::shared_ptr<CallRecorder> recorder, std::string nodeName, DialogField field)
    : LateBoundObject(std::move(recorder), "DialogTextBox", std::move(nodeName), kTextBoxMembers),
      field_(field) {}

HRESULT DialogTextBox::Get(DISPID member, Variant &value) {
  value = Variant::Text(member == kBoxObjectType ? OLESTR("TextBox") : FieldName(field_));
  return value.vt == VT_BSTR ? S_OK : E_OUTOFMEMORY;
}

DialogText::DialogText(std::shared_ptr<CallRecorder> recorder, std::string nodeName,
                       std::shared_ptr<PageLink> page, unsigned dialog, DialogField field)
    : LateBoundObject(std::move(recorder), "DialogText", std::move(nodeName), kTextMembers),
      page_(std::move(page)),
      dialog_(dialog),
      field_(field) {}

HRESULT DialogText::Get(DISPID, Variant &value) {
  const engine::PageDialog *dialog = page_->Dialog(dialog_);
  if (!dialog) return RPC_E_DISCONNECTED;
  // What was typed into a password box stays in the dialog.
  if (field_ == DialogField::kPassword) return E_ACCESSDENIED;
  value = Variant::Text((field_ == DialogField::kValue ? dialog->value : dialog->userName).c_str());
  return value.vt == VT_BSTR ? S_OK : E_OUTOFMEMORY;
}

HRESULT DialogText::Put(DISPID, const VARIANT &value) {
  if (!page_->Dialog(dialog_)) return RPC_E_DISCONNECTED;
  const WipedText text(value);
  if (FAILED(text.Converted())) return DISP_E_TYPEMISMATCH;
  engine::Page &page = *page_->Live();
  switch (field_) {
    case DialogField::kValue:
      page.SetDialogValue(text.View());
      break;
    case DialogField::kUserName:
      page.SetDialogUserName(text.View());
      break;
    case DialogField::kPassword:
      page.SetDialogPassword(text.View());
      break;
  }
  return S_OK;
}

}  // namespace qx::host::webnodes
