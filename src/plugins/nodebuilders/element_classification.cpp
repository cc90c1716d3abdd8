/*
 * Maps a web element to a control kind. The tag name is read by its dispatch id and lower-cased; a
 * button is settled by the tag alone, an input by its type, and a select by its size and multiple
 * attributes. Other tags, and input types outside the table, yield no kind, which the node builder
 * takes as a reason to leave the node alone.
 */
#include "plugins/nodebuilders/element_classification.h"

namespace qxOpenApps {
namespace {

using qx::com::WString;
using qxOpenAppHook::CqxDispDriver;

WString LowerCase(WString text) {
  CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

// The comparison is exact, so the type must arrive lower-cased, as ClassifyElement passes it. A
// type that is not listed, such as "file", gives nothing.
std::optional<WebControlKind> InputKind(const WString &type) {
  static constexpr struct {
    const OLECHAR *type;
    WebControlKind kind;
  } kInputTypes[] = {
      {OLESTR(""), WebControlKind::kTextBox},          {OLESTR("button"), WebControlKind::kButton},
      {OLESTR("checkbox"), WebControlKind::kCheckBox}, {OLESTR("password"), WebControlKind::kTextBox},
      {OLESTR("radio"), WebControlKind::kRadioButton}, {OLESTR("reset"), WebControlKind::kButton},
      {OLESTR("submit"), WebControlKind::kButton},     {OLESTR("search"), WebControlKind::kTextBox},
      {OLESTR("text"), WebControlKind::kTextBox},
  };
  for (const auto &input : kInputTypes)
    if (type == input.type) return input.kind;
  return std::nullopt;
}

// A list shown in place (more than one row, or several choices) is a list
// box; a single row with a single choice drops down.
WebControlKind SelectKind(const CqxDispDriver &element) {
  // Size 1 without multiple is a combo box; size 4, or size 1 with multiple, is a list box.
  if (element.GetInt(OLESTR("size")) <= 1 && !element.GetBool(OLESTR("multiple")))
    return WebControlKind::kComboBox;
  return WebControlKind::kListBox;
}

}  // namespace

std::optional<WebControlKind> ClassifyElement(const CqxDispDriver &element, DISPID tagName) {
  const WString tag = LowerCase(element.GetString(tagName));
  if (tag == OLESTR("button")) return WebControlKind::kButton;
  if (tag == OLESTR("input")) return InputKind(LowerCase(element.GetString(OLESTR("type"))));
  if (tag == OLESTR("select")) return SelectKind(element);
  return std::nullopt;
}

}  // namespace qxOpenApps
