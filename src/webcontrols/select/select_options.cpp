#include "webcontrols/select/select_options.h"

#include "qxcom/variant.h"

namespace qxOpenAppHook {

CqxDispDriver OptionOf(const CqxDispDriver &element, LONG index) {
  return CqxDispDriver(
      element.GetObjectProperty(OLESTR("options")).CallMethod(OLESTR("item"), qx::com::Variant::Int(index)));
}

qx::com::WString OptionTextOf(const CqxDispDriver &element, LONG index) {
  return OptionOf(element, index).GetString(OLESTR("text"));
}

LONG OptionCountOf(const CqxDispDriver &element) {
  return element.GetObjectProperty(OLESTR("options")).GetInt(OLESTR("length"));
}

LONG SelectedOptionIndexOf(const CqxDispDriver &element) {
  return element.GetObjectProperty(OLESTR("options")).GetInt(OLESTR("selectedIndex"));
}

}  // namespace qxOpenAppHook
