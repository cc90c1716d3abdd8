#include "webcontrols/pagedialogs/page_dialog_descriptions.h"

namespace qxCrPageDialogDescriptionUtils {
namespace {

using qx::com::WString;

constexpr const OLECHAR *kSeparator = OLESTR(", ");

// An empty first part leaves the second alone; an empty second part still
// follows the separator.
WString Joined(WString first, const WString &second) {
  if (first.empty()) return second;
  return first.append(kSeparator).append(second);
}

// A value the maps do not hold contributes no name.
WString BrowserTypeName(LONG type) {
  WString name;
  (void)GetBrowserTypeName(type, name);
  return name;
}

WString TextFieldTypeName(LONG type) {
  WString name;
  (void)GetTextFieldTypeName(type, name);
  return name;
}

}  // namespace

WString DescriptionText(const CPageDialogDescription &description) {
  WString kind;
  (void)GetDialogKindName(description.GetKind(), kind);
  return Joined(kind, description.GetTypeText());
}

WString CPlainDialogDescription::GetTypeText() const { return BrowserTypeName(BrowserType()); }

WString CTextFieldDialogDescription::GetTypeText() const {
  return Joined(BrowserTypeName(BrowserType()), TextFieldTypeName(TextFieldType()));
}

}  // namespace qxCrPageDialogDescriptionUtils
