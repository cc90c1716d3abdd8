#include "webcontrols/select/webkit_control_select.h"

#include "webcontrols/select/select_options.h"

namespace qxOpenAppHook {

using qx::com::ComPtr;

CqxDispDriver CqxWebKitControlSelect::OptionAt(LONG index) { return OptionOf(GetNativeDriver(), index); }

qx::com::WString CqxWebKitControlSelect::OptionText(LONG index) {
  return OptionTextOf(GetNativeDriver(), index);
}

LONG CqxWebKitControlSelect::OptionCount() { return OptionCountOf(GetNativeDriver()); }

LONG CqxWebKitControlSelect::SelectedOptionIndex() { return SelectedOptionIndexOf(GetNativeDriver()); }

bool CqxWebKitControlSelect::IsOptionDisabled(LONG index) {
  return OptionAt(index).GetBool(OLESTR("disabled"));
}

bool CqxWebKitControlSelect::IsOptionSelected(LONG index) {
  return OptionAt(index).GetBool(OLESTR("selected"));
}

bool CqxWebKitControlSelect::IsMultiple() { return GetNativeDriver().GetBool(OLESTR("multiple")); }

ComPtr<IqxNodeControl> CqxWebKitControlSelect::NodeGeometry() {
  return GetNodeObject().Query<IqxNodeControl>();
}

ComPtr<IqxNodeWindow> CqxWebKitControlSelect::NodeWindow() { return GetNodeObject().Query<IqxNodeWindow>(); }

}  // namespace qxOpenAppHook
