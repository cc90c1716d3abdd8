/*
 * Reads the element's options through its script properties for both kinds of select box. Nothing
 * is cached: every call fetches the options collection again, so a page that changes its list
 * between two calls is read as it then stands.
 */
#include "webcontrols/select/webkit_control_select.h"

#include "qxcom/variant.h"

namespace qxOpenAppHook {

using qx::com::ComPtr;
using qx::com::Variant;

CqxDispDriver CqxWebKitControlSelect::OptionAt(LONG index) {
  return CqxDispDriver(
      GetNativeDriver().GetObjectProperty(OLESTR("options")).CallMethod(OLESTR("item"), Variant::Int(index)));
}

qx::com::WString CqxWebKitControlSelect::OptionText(LONG index) {
  return OptionAt(index).GetString(OLESTR("text"));
}

LONG CqxWebKitControlSelect::OptionCount() {
  return GetNativeDriver().GetObjectProperty(OLESTR("options")).GetInt(OLESTR("length"));
}

// In a multiple select this is the first selected option: with 2 and 4 selected it gives 2.
// IsOptionSelected tells about the others.
LONG CqxWebKitControlSelect::SelectedOptionIndex() {
  return GetNativeDriver().GetObjectProperty(OLESTR("options")).GetInt(OLESTR("selectedIndex"));
}

bool CqxWebKitControlSelect::IsOptionDisabled(LONG index) {
  return OptionAt(index).GetBool(OLESTR("disabled"));
}

bool CqxWebKitControlSelect::IsOptionSelected(LONG index) {
  return OptionAt(index).GetBool(OLESTR("selected"));
}

bool CqxWebKitControlSelect::IsMultiple() { return GetNativeDriver().GetBool(OLESTR("multiple")); }

ComPtr<IqxNodeControl> CqxWebKitControlSelect::NodeGeometry() {
  return GetNodeObjectOrThrow().Query<IqxNodeControl>();
}

ComPtr<IqxNodeWindow> CqxWebKitControlSelect::NodeWindow() {
  return GetNodeObjectOrThrow().Query<IqxNodeWindow>();
}

}  // namespace qxOpenAppHook
