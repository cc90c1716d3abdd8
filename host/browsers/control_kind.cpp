#include "host/browsers/control_kind.h"

#include <oleauto.h>

#include "host/webnodes/dispatch_read.h"

namespace qx::host::browsers {
namespace {

using qx::host::webnodes::ReadMember;
using qx::host::webnodes::ReadText;

bool ReadsTrue(IDispatch *element, const OLECHAR *name) {
  auto value = ReadMember(element, name);
  qx::com::Variant flag;
  return value && SUCCEEDED(VariantChangeType(&flag, &*value, 0, VT_BOOL)) && flag.boolVal != VARIANT_FALSE;
}

LONG ReadNumber(IDispatch *element, const OLECHAR *name) {
  auto value = ReadMember(element, name);
  qx::com::Variant number;
  return value && SUCCEEDED(VariantChangeType(&number, &*value, 0, VT_I4)) ? number.lVal : 0;
}

std::optional<ControlKind> InputKind(const qx::com::WString &type) {
  if (type == OLESTR("checkbox")) return ControlKind::kCheckBox;
  if (type == OLESTR("radio")) return ControlKind::kRadioButton;
  if (type == OLESTR("button") || type == OLESTR("submit") || type == OLESTR("reset") ||
      type == OLESTR("image"))
    return ControlKind::kButton;
  if (type == OLESTR("hidden") || type == OLESTR("file") || type == OLESTR("range") ||
      type == OLESTR("color"))
    return std::nullopt;
  return ControlKind::kTextBox;
}

}  // namespace

std::optional<ControlKind> ControlKindOf(IDispatch *element) {
  const qx::com::WString tag = ReadText(element, OLESTR("tagName"));
  if (tag == OLESTR("A"))
    return ReadText(element, OLESTR("href")).empty() ? std::nullopt : std::optional(ControlKind::kLink);
  if (tag == OLESTR("BUTTON")) return ControlKind::kButton;
  if (tag == OLESTR("TEXTAREA")) return ControlKind::kTextBox;
  if (tag == OLESTR("INPUT")) return InputKind(ReadText(element, OLESTR("type")));
  if (tag == OLESTR("SELECT"))
    return ReadsTrue(element, OLESTR("multiple")) || ReadNumber(element, OLESTR("size")) > 1
               ? ControlKind::kListBox
               : ControlKind::kComboBox;
  return std::nullopt;
}

bool IsPasswordInput(IDispatch *element) {
  return ReadText(element, OLESTR("tagName")) == OLESTR("INPUT") &&
         ReadText(element, OLESTR("type")) == OLESTR("password");
}

}  // namespace qx::host::browsers
